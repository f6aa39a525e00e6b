# Builds one of the two scenes of our side (bench/peer/render/RenderPeer.cpp) mirrored into
# Godot's right-handed space (z -> -z), warms up for 60 frames, times `frames` unpaced frames and
# prints "frame_median_ms=<ms> frames=<n>". Arguments after the project: pair=primitives|room
# frames=N, warm=N (frames before timing), and shot=<file.png> to save the last frame.
extends Spatial

var pair = "primitives"
var frames = 300
var warm_up = 60
var times = []
var last_usec = 0
var shot = ""


func _ready():
	for argument in OS.get_cmdline_args():
		if argument.begins_with("pair="):
			pair = argument.substr(5)
		elif argument.begins_with("frames="):
			frames = int(argument.substr(7))
		elif argument.begins_with("warm="):
			warm_up = int(argument.substr(5))
		elif argument.begins_with("shot="):
			shot = argument.substr(5)
	Engine.target_fps = 0
	OS.vsync_enabled = false
	var environment = Environment.new()
	environment.background_mode = Environment.BG_COLOR
	environment.background_color = Color(0.5, 0.65, 0.85)
	environment.ambient_light_color = Color(0.35, 0.35, 0.4)
	var world = WorldEnvironment.new()
	world.environment = environment
	add_child(world)
	if pair == "primitives":
		build_primitives()
	else:
		build_room()


func _process(_delta):
	var now = OS.get_ticks_usec()
	if warm_up > 0:
		warm_up -= 1
	else:
		times.append((now - last_usec) / 1000.0)
	last_usec = now
	if times.size() >= frames:
		times.sort()
		print("frame_median_ms=%.3f frames=%d" % [times[times.size() / 2], times.size()])
		if shot != "":
			var image = get_viewport().get_texture().get_data()
			image.flip_y()
			image.save_png(shot)
		get_tree().quit()


func colour(c):
	var material = SpatialMaterial.new()
	material.albedo_color = c
	return material


func add(mesh, position, size, turn, material):
	var instance = MeshInstance.new()
	instance.mesh = mesh
	instance.material_override = material
	instance.translation = Vector3(position.x, position.y, -position.z)
	instance.scale = size
	instance.rotation_degrees = Vector3(-turn.x, -turn.y, turn.z)
	add_child(instance)


func camera(position, turn):
	var view = Camera.new()
	view.fov = 60
	view.near = 0.3
	view.far = 1000
	view.translation = Vector3(position.x, position.y, -position.z)
	view.rotation_degrees = Vector3(-turn.x, -turn.y, 0)
	add_child(view)
	view.current = true


func sun(turn, energy, shadows):
	var light = DirectionalLight.new()
	light.rotation_degrees = Vector3(-turn.x, -turn.y, 0)
	light.light_energy = energy
	light.shadow_enabled = shadows
	light.directional_shadow_mode = DirectionalLight.SHADOW_ORTHOGONAL
	light.directional_shadow_max_distance = 60
	add_child(light)


func build_primitives():
	camera(Vector3(0, 12, -30), Vector3(20, 0, 0))
	sun(Vector3(50, 30, 0), 1.0, true)
	var palette = []
	for i in range(8):
		palette.append(colour(Color(0.2 + 0.1 * i, 0.8 - 0.08 * i, 0.5)))
	var box = CubeMesh.new()
	box.size = Vector3(1, 1, 1)
	var ball = SphereMesh.new()
	ball.radius = 0.5
	ball.height = 1
	var cylinder = CylinderMesh.new()
	cylinder.top_radius = 0.5
	cylinder.bottom_radius = 0.5
	cylinder.height = 2
	var capsule = CapsuleMesh.new()
	capsule.radius = 0.5
	capsule.mid_height = 1
	var shapes = [box, ball, cylinder, capsule]
	for i in range(2000):
		add(shapes[i % 4], Vector3(i % 50 - 25, 0.5, i / 50), Vector3.ONE,
			Vector3(0, i * 7 % 360, 0), palette[i % 8])
	var ground = PlaneMesh.new()
	ground.size = Vector2(100, 100)
	add(ground, Vector3.ZERO, Vector3.ONE, Vector3.ZERO, colour(Color(1, 1, 1)))


func build_room():
	camera(Vector3(0, 2.2, -5.5), Vector3(15, 0, 0))
	sun(Vector3(60, 20, 0), 0.2, false)
	var box = CubeMesh.new()
	box.size = Vector3(1, 1, 1)
	var white = colour(Color(0.85, 0.85, 0.8))
	add(box, Vector3(0, -0.1, 0), Vector3(12, 0.2, 12), Vector3.ZERO, white)
	add(box, Vector3(0, 1.5, 6.1), Vector3(12, 3, 0.2), Vector3.ZERO, white)
	add(box, Vector3(0, 1.5, -6.1), Vector3(12, 3, 0.2), Vector3.ZERO, white)
	add(box, Vector3(6.1, 1.5, 0), Vector3(0.2, 3, 12), Vector3.ZERO, white)
	add(box, Vector3(-6.1, 1.5, 0), Vector3(0.2, 3, 12), Vector3.ZERO, white)
	var palette = []
	for i in range(5):
		palette.append(colour(Color(0.3 + 0.12 * i, 0.6 - 0.08 * i, 0.4 + 0.1 * i)))
	for i in range(30):
		var size = 0.6 + 0.15 * (i % 4)
		add(box, Vector3(-4.5 + 1.8 * (i % 6), size * 0.5, -3.5 + 1.8 * (i / 6)),
			Vector3(size, size, size), Vector3(0, i * 23 % 90, 0), palette[i % 5])
	var colours = [Color(1, 0.6, 0.3), Color(0.4, 0.7, 1), Color(1, 1, 0.8), Color(0.6, 1, 0.5)]
	for i in range(8):
		var bulb = OmniLight.new()
		bulb.translation = Vector3(-4.5 + 3.0 * (i % 4), 2.5, -(-2.0 + 4.0 * (i / 4)))
		bulb.omni_range = 4
		bulb.light_energy = 1.2
		bulb.light_color = colours[i % 4]
		add_child(bulb)
