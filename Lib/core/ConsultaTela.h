#pragma once
// A screen's named select on the server (Lib/consultas/ConsultasTelas.h).
#include <memory>
#include <string>

class TKvClientDataSet;

// A dataset on the named select through the environment's server, with one
// parameter for each ":name" of the select, in order; raises
// std::logic_error for an unknown name.
std::unique_ptr<TKvClientDataSet> ConsultaTela(const std::string& Nome);
