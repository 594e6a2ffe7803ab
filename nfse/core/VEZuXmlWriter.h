#pragma once
// The writer every layout builds its document on: one valued element at a
// time, formatted by its value code, checked for presence and size, with
// the problems kept as readable alerts instead of errors.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nfse/tables/TextoXml.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

class TVEZuXmlWriterOptions {
public:
  virtual ~TVEZuXmlWriterOptions() = default;
  char DecimalChar = '.';
  bool SomenteValidar = false;
  bool RetirarEspacos = true;
  bool RetirarAcentos = true;
  bool IdentarXML = false;
  bool SuprimirDecimais = false;
  std::string FormatoAlerta = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
  std::string QuebraLinha = ";";
};

class TXmlWriterOptions : public TVEZuXmlWriterOptions {};

class TVEZuXmlWriter {
public:
  TVEZuXmlWriter() = default;
  virtual ~TVEZuXmlWriter() = default;
  TVEZuXmlWriter(const TVEZuXmlWriter&) = delete;
  TVEZuXmlWriter& operator=(const TVEZuXmlWriter&) = delete;

  std::vector<std::string> ListaDeAlertas;
  TArvoreXml Documento;
  std::string PrefixoPadrao;  // every element CriaNo makes is named with it

  TVEZuXmlWriterOptions& PegaOpcoes();

  virtual TElementoXml CriaNo(const std::string& Nome, const std::string& Namespace = {},
                              const std::string& Prefixo = {});
  // Occurrence below 0: never written; 1: always written; otherwise written
  // when the value is not empty. Answers the element, or none.
  virtual TElementoXml AdicionaNo(TipoCampoXml Tipo, std::string ID, std::string Tag, int Min,
                                  int Max, int Ocorrencias, const TValorCampoXml& Valor,
                                  const std::string& Descricao = {}, bool ParseTexto = true,
                                  std::string Atributo = {});
  TElementoXml GeraCnpjCpf(const std::string& IdCnpj, const std::string& IdCpf,
                           const std::string& Documento, bool Obrigatorio = true,
                           bool PreencheZeros = true);
  void AdicionaAlerta(const std::string& ID, const std::string& Tag, const std::string& Descricao,
                      const std::string& Alerta);
  // An alert when a list of Tag holds more than Maximo elements.
  void ConfereMaximoOcorrencias(const std::string& ID, const std::string& Tag, size_t Quantidade,
                                size_t Maximo);
  // The alerts one per line.
  std::string TextoAlertas() const;

protected:
  virtual std::unique_ptr<TVEZuXmlWriterOptions> CriaOpcoes() = 0;
  // An alert's text as it is kept: the secrets a writer knows blanked.
  virtual std::string OcultaSegredos(std::string Texto) const { return Texto; }

private:
  std::unique_ptr<TVEZuXmlWriterOptions> FOpcoes;
};

// A decimal written with Casas places, rounded half away from zero on its
// decimal digits, with Separador as the decimal point.
std::string FormataDecimalXml(double Valor, int Casas, char Separador);

}  // namespace NFSe
