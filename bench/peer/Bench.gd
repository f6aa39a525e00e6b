# The reference side of the headless benchmark pairs, one case per run:
#   godot3-server --path bench/peer --fixed-fps 60 -s Bench.gd case=load
#   godot3-server --path bench/peer --fixed-fps 60 -s Bench.gd case=sequences count=10000
#   godot3-server --path bench/peer --fixed-fps 60 -s Bench.gd case=chasers count=24
# Prints one line, "result <case> <milliseconds>": a cold load of 2,000 flat scripted nodes
# (the median of 20, parsed each time), one frame of <count> looping timed sequences, one per
# node (after 60 frames), or the first 600 frames of <count> chasers from a fresh world. Each
# mirrors the case of the same name in bench/core or bench/physics.
extends SceneTree

const LOAD_RUNS = 20
const SCENE_PATH = "user://flat2000.tscn"

var case_name = ""
var count = 0
var frames = 0
var warmup = 0
var measured = 0
var started_usec = 0


func _initialize():
	# The headless server sleeps between frames unless told not to.
	OS.low_processor_usage_mode_sleep_usec = 0
	for arg in OS.get_cmdline_args():
		if arg.begins_with("case="):
			case_name = arg.substr(5)
		elif arg.begins_with("count="):
			count = int(arg.substr(6))
	match case_name:
		"load":
			print("result load %f" % cold_load_ms())
			quit()
		"sequences":
			build_sequences()
			warmup = 60
			measured = 600
		"chasers":
			build_chasers()
			measured = 600
		_:
			printerr("unknown case '%s' (load, sequences, chasers)" % case_name)
			quit(2)


func _idle(_delta):
	frames += 1
	if frames == warmup + 1:
		started_usec = OS.get_ticks_usec()
	elif frames == warmup + measured + 1:
		var total_ms = (OS.get_ticks_usec() - started_usec) / 1000.0
		if case_name == "sequences":
			print("result sequences %f" % (total_ms / measured))
		else:
			print("result chasers %f" % total_ms)
			print("mean position %s" % mean_position())
		quit()
	return false


# --- load ---------------------------------------------------------------------------------------

func write_flat_scene():
	var root = Spatial.new()
	root.name = "Bench"
	var script = load("res://Accumulator.gd")
	for i in range(2000):
		var node = Spatial.new()
		node.name = "N%d" % i
		node.translation = Vector3(i % 50, 0, i / 50)
		node.rotation_degrees = Vector3(0, (i % 36) * 10, 0)
		node.set_script(script)
		root.add_child(node)
		node.owner = root
	var packed = PackedScene.new()
	packed.pack(root)
	ResourceSaver.save(SCENE_PATH, packed)
	root.free()


func cold_load_ms():
	write_flat_scene()
	var times = []
	for _run in range(LOAD_RUNS):
		var started = OS.get_ticks_usec()
		var packed = ResourceLoader.load(SCENE_PATH, "", true)
		var scene = packed.instance()
		get_root().add_child(scene)
		times.append((OS.get_ticks_usec() - started) / 1000.0)
		scene.free()
	times.sort()
	return times[LOAD_RUNS / 2]


# --- sequences ----------------------------------------------------------------------------------

func build_sequences():
	var script = load("res://Looper.gd")
	for i in range(count):
		var node = Node.new()
		node.name = "N%d" % i
		node.set_script(script)
		node.wait = 0.02 + (i % 50) * 0.001
		get_root().add_child(node)


# --- chasers ------------------------------------------------------------------------------------

func static_box(position, size):
	var body = StaticBody.new()
	body.translation = position
	var shape = CollisionShape.new()
	shape.shape = BoxShape.new()
	shape.shape.extents = size / 2
	body.add_child(shape)
	return body


# Where the chasers are on average (a check that the case ran as meant).
func mean_position():
	var sum = Vector3()
	for node in get_root().get_children():
		if node is KinematicBody:
			sum += node.translation
	return sum / max(1, count)


# The floor's walkable part, kept 0.4 (the chasers' radius) from its edges and from the wall, as
# five rectangles sharing edges: the game engine bakes its mesh; this one cannot bake outside its
# editor, so the same mesh is written out.
func walkable_floor():
	var edge = 49.6
	var side = 0.9  # the wall's half width and the radius
	var gap = 40.4  # the wall's end and the radius
	var corners = [
		Vector2(-edge, -edge), Vector2(-side, -edge), Vector2(-side, gap), Vector2(-edge, gap),
		Vector2(-side, edge), Vector2(-edge, edge), Vector2(side, gap), Vector2(side, edge),
		Vector2(edge, gap), Vector2(edge, edge), Vector2(side, -edge), Vector2(edge, -edge)]
	var vertices = PoolVector3Array()
	for corner in corners:
		vertices.append(Vector3(corner.x, 0, corner.y))
	var mesh = NavigationMesh.new()
	mesh.set_vertices(vertices)
	for polygon in [[0, 1, 2, 3], [3, 2, 4, 5], [2, 6, 7, 4], [6, 8, 9, 7], [10, 11, 8, 6]]:
		mesh.add_polygon(PoolIntArray(polygon))
	return mesh


# A 100 x 100 floor split by a wall along z (a gap from z = 40 to 50); the chasers start in rows
# of 12 west of the wall, each chasing a point straight east of it.
func build_chasers():
	var navigation = Navigation.new()
	get_root().add_child(navigation)
	var level = NavigationMeshInstance.new()
	navigation.add_child(level)
	level.add_child(static_box(Vector3(0, -0.5, 0), Vector3(100, 1, 100)))
	level.add_child(static_box(Vector3(0, 1.5, -5), Vector3(1, 3, 90)))
	level.navmesh = walkable_floor()
	var script = load("res://Chaser.gd")
	for i in range(count):
		var z = -45.0 + (i / 12) * 2.5
		var chaser = KinematicBody.new()
		chaser.translation = Vector3(-8.0 - (i % 12) * 2.5, 0.1, z)
		var shape = CollisionShape.new()
		shape.shape = CapsuleShape.new()
		shape.shape.radius = 0.4
		shape.shape.height = 1.0  # the straight part: 1.8 tall in all
		shape.rotation_degrees = Vector3(90, 0, 0)  # stands along y
		shape.translation = Vector3(0, 0.9, 0)
		chaser.add_child(shape)
		chaser.set_script(script)
		chaser.navigation = navigation
		chaser.target = Vector3(20.0, 0, z)
		get_root().add_child(chaser)
