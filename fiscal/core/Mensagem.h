#pragma once
// Steps shared by the request writers and answer readers of the web-service
// messages.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"
#include "fiscal/core/Leitor.h"

// Opens the root: Nome, the namespace attribute and versao.
void AbreRaiz(TGerador& Gerador, std::string_view Nome, std::string_view AtributoNamespace,
              std::string_view Versao);
void GravaAmbiente(TGerador& Gerador, std::string_view Id, TdfTipoAmbiente Ambiente);

std::string LeTexto(TLeitor& Leitor, std::string_view Tag);
int32_t LeInteiro(TLeitor& Leitor, std::string_view Tag);
TDateTime LeDataHora(TLeitor& Leitor, std::string_view Tag);
TdfTipoAmbiente LeAmbiente(TLeitor& Leitor);

// The answer of Leitura, or false when it raises (the reason goes to the log).
bool LeSemExcecao(std::string_view Raiz, const std::function<bool()>& Leitura);
