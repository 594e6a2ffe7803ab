#pragma once
// The taxpayer registry query "ConsCad" (by state registration, CNPJ or
// CPF) and its answer, with one item per registration found.
#include <cstdint>
#include <string>

#include "fiscal/core/Gerador.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/core/ListaDona.h"

class TConsCad {
public:
  TGerador Gerador;
  std::string UF;  // two letters
  std::string IE, CNPJ, CPF;
  std::string versao = "2.00";

  // Only the first filled of IE, CNPJ and CPF is sent. True when the writer
  // raised no alert.
  bool GeraXml();
};

struct TInfCadCollectionItem {
  std::string IE;
  std::string CNPJ;  // 14 digits when present
  std::string CPF;   // 11 digits when present
  std::string UF;
  int32_t cSit = 0;
  int32_t indCredNFe = 0;
  int32_t indCredCTe = 0;
  std::string xNome, xFant, xRegApur;
  int32_t CNAE = 0;
  TDateTime dIniAtiv = 0, dUltSit = 0, dBaixa = 0;
  std::string IEUnica, IEAtual, xLgr, nro, xCpl, xBairro;
  int32_t cMun = 0;
  std::string xMun;
  int32_t CEP = 0;
};

class TInfCadCollection : private TListaDona<TInfCadCollectionItem> {
public:
  using TListaDona::Acrescenta;
  using TListaDona::LeItem;
  using TListaDona::Limpa;
  using TListaDona::Quantidade;
};

class TRetConsCad {
public:
  TLeitor Leitor;  // holds the answer
  std::string versao, verAplic;
  int32_t cStat = 0;
  std::string xMotivo, UF, IE;
  std::string CNPJ, CPF;  // after reading, those of the last item
  TDateTime dhCons = 0;
  int32_t cUF = 0;
  TInfCadCollection InfCad;

  // One empty item when no registration came. False, without raising, when
  // "infCons" is missing or a value does not read.
  bool LeXml();

private:
  void LeDocumentos();
};
