#pragma once
// Keys of a settings file by section and name. An empty folder is the
// program's folder (a "/" is added to a folder without one at the end); an
// empty file name is the environment's settings file, the client's.
#include <string>

#include "platform/base/DataHora.h"

std::string LeIni(const std::string& Secao, const std::string& Chave, const std::string& Padrao,
                  const std::string& Arquivo = {}, const std::string& Pasta = {});
void GravaIni(const std::string& Secao, const std::string& Chave, const std::string& Valor,
              const std::string& Arquivo = {}, const std::string& Pasta = {});
int LeIniInteiro(const std::string& Secao, const std::string& Chave, int Padrao, const std::string& Arquivo = {},
                 const std::string& Pasta = {});
void GravaIniInteiro(const std::string& Secao, const std::string& Chave, int Valor, const std::string& Arquivo = {},
                     const std::string& Pasta = {});
// "dd/mm/yyyy" with an optional "hh:nn[:ss]"; a text that does not read gives the default.
TDateTime LeIniDataHora(const std::string& Secao, const std::string& Chave, TDateTime Padrao,
                        const std::string& Arquivo = {}, const std::string& Pasta = {});
