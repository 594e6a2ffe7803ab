#pragma once
// The NFC-e CSC administration: the request "admCscNFCe" (query, new CSC or
// revocation) and its answer with the taxpayer's CSCs. The CSCs are secrets:
// these classes never log them.
#include <cstdint>
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/core/ListaDona.h"

class TAdmCSCNFCe {
public:
  TGerador Gerador;
  std::string versao = "1.00";
  TdfTipoAmbiente tpAmb = taProducao;
  TdfIndOpCSC indOp = ocConsultaCsc;
  std::string raizCNPJ;  // the first 8 digits of the CNPJ
  int32_t idCsc = 0;     // of the CSC to revoke
  std::string codigoCsc;

  // True when the writer raised no alert.
  bool GeraXml();
};

struct TRetdadosCscCollectionItem {
  int32_t idCsc = 0;
  std::string codigoCsc;
};

class TRetdadosCscCollection : private TListaDona<TRetdadosCscCollectionItem> {
public:
  using TListaDona::Acrescenta;
  using TListaDona::LeItem;
  using TListaDona::Quantidade;
};

class TRetAdmCSCNFCe {
public:
  TLeitor Leitor;  // holds the answer
  std::string versao;
  TdfTipoAmbiente tpAmb = taProducao;
  TdfIndOpCSC indOp = ocConsultaCsc;
  int32_t cStat = 0;
  std::string xMotivo;
  TRetdadosCscCollection dadosCsc;

  // One empty item when no CSC came. False, without raising, when the root
  // is missing or a value does not read.
  bool LeXml();
};
