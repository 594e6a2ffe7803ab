#pragma once
// The situation query of one note by its access key, "consSitNFe", and its
// answer "retConsSitNFe" with the note's protocol, the cancellation record
// of the older layouts and the events registered for the note.
#include <cstdint>
#include <memory>
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/core/ListaDona.h"
#include "fiscal/nfe/EventoNFe.h"
#include "fiscal/nfe/ProcNFe.h"

class TConsSitNFe {
public:
  TGerador Gerador;
  TdfTipoAmbiente tpAmb = taProducao;
  std::string chNFe;
  std::string versao;

  // True when the writer raised no alert.
  bool GeraXml();
};

struct TRetCancNFe {
  TdfTipoAmbiente tpAmb = taProducao;
  TDateTime dhRecbto = 0;
  int32_t cStat = 0;
  int32_t cUF = 0;
  std::string chNFe, verAplic, nProt, xMotivo;
};

struct TRetEventoNFeCollectionItem {
  TRetEventoNFe RetEventoNFe;
};

class TRetEventoNFeCollection : private TListaDona<TRetEventoNFeCollectionItem> {
public:
  using TListaDona::Acrescenta;
  using TListaDona::Quantidade;
  TRetEventoNFeCollectionItem& PegaItem(size_t Indice) const { return LeItem(Indice); }
};

class TRetConsSitNFe {
public:
  TLeitor Leitor;  // holds the answer
  std::string versao;
  TdfTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  TDateTime dhRecbto = 0;
  std::string chNFe;
  TProcNFe protNFe;
  TRetCancNFe retCancNFe;
  // Made anew by every reading.
  std::unique_ptr<TRetEventoNFeCollection> procEventoNFe;
  std::string nRec;
  std::string XmlProtNFe;  // the "protNFe" element as it came

  // False, without raising, when the root is missing or a value does not read.
  bool LeXml();

private:
  void LeProtocolo();
  void LeCancelamento();
};
