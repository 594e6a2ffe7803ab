#pragma once
// The default ICMS calculation kind of a new order or invoice for its
// customer (0: none chosen) and the company's settings.
int TipoCalculoIcmsPadrao(int Cliente);
