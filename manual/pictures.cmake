# The panel pictures of the manual, drawn by ornivale-cli render (arguments after the name).
manual_render(panel-amazon --row 16 --mode 800e --layers border,panel,bar,grid --part 1)
manual_render(panel-slot --row 16 --mode 800e --layers panel,grid --part 3)
manual_render(panel-stash --row 8 --mode 640c --layers border,panel,bar,grid)
