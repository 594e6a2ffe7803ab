#pragma once
// The MDF-e events: the model of an event lot and the writer of its event
// document "eventoMDFe" (cancellation, closing, driver inclusion, DF-e
// inclusion, payment of the operation, confirmation of the service and
// change of the payment), and the answered event of the authority.
#include <cstdint>
#include <string>

#include "fiscal/core/Colecao.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"
#include "fiscal/core/Signature.h"
#include "fiscal/mdfe/MDFe.h"
#include "platform/base/DataHora.h"

namespace MDFe {

struct TInfDocCollectionItem {
  int32_t cMunDescarga = 0;
  std::string xMunDescarga;
  std::string chNFe;
};
using TInfDocCollection = TColecao<TInfDocCollectionItem>;

struct TInfViagens {
  int32_t qtdViagens = 0;
  int32_t nroViagem = 0;
};

// Which fields count depends on the event's type.
struct TDetEvento {
  std::string descEvento;
  std::string nProt;  // of the manifest
  TDateTime dtEnc = 0;
  int32_t cUF = 0;
  int32_t cMun = 0;
  std::string xJust;
  std::string xNome;  // the driver
  std::string CPF;
  int32_t cMunCarrega = 0;
  std::string xMunCarrega;
  TInfDocCollection infDoc;
  TInfViagens infViagens;
  TinfPagCollection infPag;
};

class TInfEvento {
 public:
  std::string Id;  // set by the writer
  TdfTipoAmbiente tpAmb = taProducao;
  std::string CNPJCPF;  // the author
  std::string chMDFe;
  TDateTime dhEvento = 0;
  TdfTpEvento tpEvento = evNaoMapeado;
  int32_t nSeqEvento = 0;
  std::string versaoEvento;  // as read; the writer writes the lot's Versao
  TDetEvento detEvento;

  // The value given or, while that is 0, the state code at the start of
  // chMDFe (0 when it is not one).
  int32_t cOrgao() const;
  void AtribuicOrgao(int32_t Valor) { FcOrgao = Valor; }
  // The six-digit code of tpEvento; empty outside the code table.
  std::string PegaCodigoEventoMDFe() const;
  // "Cancelamento", "Encerramento" ...; empty for a type the MDF-e does not name.
  std::string DescreveTipoEventoMDFe() const;

 private:
  int32_t FcOrgao = 0;
};

// One answered event; XML is its infEvento group as received, or the
// processed event once the event service builds it, saved as NomeArquivo.
struct TRetInfEvento {
  std::string Id;
  TdfTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int32_t cOrgao = 0;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string chMDFe;
  TdfTpEvento tpEvento = evNaoMapeado;
  std::string xEvento;
  int32_t nSeqEvento = 0;
  TDateTime dhRegEvento = 0;
  std::string nProt;
  std::string XML;
  std::string NomeArquivo;
};

struct TInfEventoCollectionItem {
  TInfEvento InfEvento;
  TRetInfEvento RetInfEvento;  // the answer to this event
  TSignature Signature;
};
using TInfEventoCollection = TColecao<TInfEventoCollectionItem>;

class TEventoMDFe {
 public:
  TGerador Gerador;  // the written text and the alerts
  int64_t idLote = 0;
  TInfEventoCollection Evento;
  std::string Versao;  // versao of eventoMDFe and versaoEvento of detEvento

  // The first event of the lot (std::out_of_range when there is none) as
  // "eventoMDFe" into Gerador.ArquivoFormatoXML, storing its Id; its
  // Signature is written when it has a URI. True when no alert was raised;
  // the text is complete all the same.
  bool GeraXml();

 private:
  void GeraAutor(const TInfEvento& Evento);
  void GeraDetalhe(const TInfEvento& Evento);
  void GeraProtocolo(std::string_view Id, const TDetEvento& Detalhe);
};

}  // namespace MDFe
