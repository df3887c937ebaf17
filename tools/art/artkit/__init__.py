"""Small toolkit behind the stand-in art generator: drawing, sheet packing, fonts, sounds, writers."""
