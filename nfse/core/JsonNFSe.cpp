#include "nfse/core/JsonNFSe.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/core/VEZuXmlWriter.h"
#include "platform/base/Texto.h"

namespace NFSe {

int64_t InteiroDoTexto(std::string_view Texto) {
  const std::string Aparado = Utf8::Apara(Texto);
  std::string_view Digitos = Aparado;
  bool Negativo = false;
  if (!Digitos.empty() && (Digitos.front() == '-' || Digitos.front() == '+')) {
    Negativo = Digitos.front() == '-';
    Digitos.remove_prefix(1);
  }
  if (Digitos.empty()) return 0;
  int64_t Valor = 0;
  const auto [Fim, Erro] = std::from_chars(Digitos.data(), Digitos.data() + Digitos.size(), Valor);
  if (Erro != std::errc() || Fim != Digitos.data() + Digitos.size()) return 0;
  return Negativo ? -Valor : Valor;
}

double ValorJson(double Valor, int Casas) {
  return std::strtod(FormataDecimalXml(Valor, Casas, '.').c_str(), nullptr);
}

std::string TextoJson(const nlohmann::json& Objeto, std::string_view Nome) {
  if (!Objeto.is_object()) return {};
  const auto It = Objeto.find(Nome);
  if (It == Objeto.end() || It->is_null()) return {};
  return It->is_string() ? It->get<std::string>() : It->dump();
}

double NumeroJson(const nlohmann::json& Objeto, std::string_view Nome) {
  if (!Objeto.is_object()) return 0;
  const auto It = Objeto.find(Nome);
  if (It == Objeto.end()) return 0;
  if (It->is_number()) return It->get<double>();
  if (!It->is_string()) return 0;
  const std::string Texto = Utf8::Apara(It->get<std::string>());
  double Valor = 0;
  const auto [Fim, Erro] = std::from_chars(Texto.data(), Texto.data() + Texto.size(), Valor);
  return Erro == std::errc() && Fim == Texto.data() + Texto.size() ? Valor : 0;
}

const nlohmann::json* ObjetoJson(const nlohmann::json& Objeto, std::string_view Nome) {
  if (!Objeto.is_object()) return nullptr;
  const auto It = Objeto.find(Nome);
  return It != Objeto.end() && It->is_object() ? &*It : nullptr;
}

namespace {

int NumeroEm(const std::string& Texto, size_t Inicio, size_t Tamanho) {
  if (Inicio >= Texto.size()) return 0;
  return static_cast<int>(InteiroDoTexto(Texto.substr(Inicio, Tamanho)));
}

}  // namespace

TDateTime LeDataPorPosicao(const std::string& Texto) {
  TDateTime Valor = 0;
  if (Texto.size() < 10 || !TryEncodeDate(NumeroEm(Texto, 0, 4), NumeroEm(Texto, 5, 2),
                                          NumeroEm(Texto, 8, 2), Valor))
    return 0;
  return Valor;
}

TDateTime LeDataHoraPorPosicao(const std::string& Texto) {
  const TDateTime Dia = LeDataPorPosicao(Texto);
  if (Dia == 0) return 0;
  std::string Milis;
  for (size_t I = 20; I < std::min<size_t>(Texto.size(), 23); ++I)
    if (Texto[I] >= '0' && Texto[I] <= '9') Milis += Texto[I];
  const int Hora = NumeroEm(Texto, 11, 2), Minuto = NumeroEm(Texto, 14, 2),
            Segundo = NumeroEm(Texto, 17, 2);
  if (Hora > 23 || Minuto > 59 || Segundo > 59) return Dia;
  return Dia + EncodeTime(Hora, Minuto, Segundo, static_cast<int>(InteiroDoTexto(Milis)));
}

bool GravaDocumentoJson(TNFSeWClass& Escritor, const std::string& Raiz,
                        const std::function<nlohmann::ordered_json()>& Gera) {
  if (Escritor.Provider)
    Escritor.PegaOpcoes().QuebraLinha = Escritor.Provider->PegaConfigGeral().QuebradeLinha;
  Escritor.ListaDeAlertas.clear();
  Escritor.Documento = TArvoreXml();
  nlohmann::ordered_json Documento;
  Documento[Raiz] = Gera();
  Escritor.TextoSaida = {Documento.dump()};
  Escritor.QuebraSaida.clear();
  return true;
}

}  // namespace NFSe
