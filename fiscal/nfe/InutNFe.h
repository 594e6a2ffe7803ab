#pragma once
// Invalidation of a range of NF-e numbers: the signed request "inutNFe",
// read back from a stored file too, and its answer "retInutNFe".
#include <cstdint>
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/core/Signature.h"

class TRetInutNFe {
public:
  std::string versao, Id;
  TdfTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  TLeitor Leitor;  // holds the input
  int32_t cStat = 0;
  std::string xMotivo, xJust;
  int32_t cUF = 0, ano = 0;
  std::string CNPJ;
  int32_t mod = 0, serie = 0, nNFIni = 0, nNFFin = 0;
  TDateTime dhRecbto = 0;
  std::string nProt;

  // True when an answer or a request group was read; false, without
  // raising, when none is there or a value does not read.
  bool LeXml();
};

class TinutNFe {
public:
  TGerador Gerador;
  TLeitor Leitor;
  TdfTipoAmbiente tpAmb = taProducao;
  int32_t cUF = 0;
  int32_t ano = 0;    // a four-digit year is written with two
  std::string CNPJ;   // a CPF for the state 51
  int32_t mod = 55;
  int32_t serie = 0;
  int32_t nNFIni = 0, nNFFin = 0;
  std::string xJust;
  std::string Id;     // built by the writer
  std::string versao = "4.00";
  TRetInutNFe RetInutNFe;
  TSignature signature;
  std::string XML;    // the stored request read

  bool GeraXml();
  bool CarregaArquivo(const std::string& Arquivo);
  bool LeXml(const std::string& Xml);
};
