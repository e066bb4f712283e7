# The engine benchmark's load for the peer engine: 2,000 sprites (or the
# number given after "--" as --sprites=N) in a tree four
# levels deep (10 roots, 4 children each, 4 grandchildren each, the rest
# great-grandchildren spread evenly over the grandchildren), each looping
# move, scale, fade, delay and call through a tween of its own. It steps 600
# frames of 1/60 s (run with --fixed-fps 60 --disable-render-loop) and prints
# the cost of one sprite for one frame as ns_per_node_frame=N, then quits.
#
# The peer's tween replays a loop from the values it was given, so the move
# starts from the same place each loop where ours goes on from where it ended;
# both interpolate one position a frame, which is what is measured.
extends Node2D

const FRAMES = 600
const ROOTS = 10
const CHILDREN_PER_NODE = 4

var sprite_count = 2000
var calls = 0
var frame = 0
var start_usec = 0
var sprites = []


func _ready():
	for argument in OS.get_cmdline_args():
		if argument.begins_with("--sprites="):
			sprite_count = int(argument.split("=")[1])
	build_tree()
	for i in range(sprites.size()):
		loop_on(sprites[i], i)


func add_sprite(parent):
	var sprite = Sprite.new()
	parent.add_child(sprite)
	sprites.append(sprite)
	return sprite


func build_tree():
	var level = []
	for i in range(ROOTS):
		level.append(add_sprite(self))
	for depth in range(1, 3):
		var next = []
		for parent in level:
			for i in range(CHILDREN_PER_NODE):
				next.append(add_sprite(parent))
		level = next
	var i = 0
	while sprites.size() < sprite_count:
		add_sprite(level[i % level.size()])
		i += 1


# Durations differ a little from sprite to sprite, as in our benchmark, so
# that loops do not all end in the same frame.
func loop_on(sprite, i):
	var spread = float(i % 7) / 60
	var move = 0.5 + spread
	var scale_to = 1.2 if i % 2 == 0 else 0.8
	var alpha = float(100 + i % 100) / 255
	var delay = 0.1 + spread
	var tween = Tween.new()
	sprite.add_child(tween)
	var at = 0.0
	tween.interpolate_property(sprite, "position", sprite.position, sprite.position + Vector2(4, -2), move,
			Tween.TRANS_LINEAR, Tween.EASE_IN_OUT, at)
	at += move
	tween.interpolate_property(sprite, "scale", Vector2(1, 1), Vector2(scale_to, scale_to), 0.25,
			Tween.TRANS_LINEAR, Tween.EASE_IN_OUT, at)
	at += 0.25
	tween.interpolate_property(sprite, "modulate:a", 1.0, alpha, 0.25, Tween.TRANS_LINEAR, Tween.EASE_IN_OUT, at)
	at += 0.25 + delay
	tween.interpolate_callback(self, at, "count_call")
	tween.repeat = true
	tween.start()


func count_call():
	calls += 1


func _process(_delta):
	# The first frame starts the clock, as our benchmark times from the frame
	# after its set-up.
	if frame == 0:
		start_usec = OS.get_ticks_usec()
	frame += 1
	if frame > FRAMES:
		var spent_ns = float(OS.get_ticks_usec() - start_usec) * 1000.0
		print("ns_per_node_frame=%.1f" % (spent_ns / (float(sprite_count) * FRAMES)))
		print("calls=%d" % calls)
		get_tree().quit()
