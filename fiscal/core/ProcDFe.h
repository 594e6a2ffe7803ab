#pragma once
// The processed document of a DF-e kind ("nfeProc", "mdfeProc"): the signed
// document element followed by its authorisation protocol. Inside a document
// it holds the protocol fields; standing alone it builds the processed
// document from the two texts, or from a document file and a protocol taken
// from a stored batch-receipt answer, a stored situation-query answer or its
// own fields. A kind gives the row of its layout and the few members it
// names its own way.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/ConsReciDFe.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"
#include "platform/base/DataHora.h"

class TLeitor;

// The names of a kind's processed document and the points where the
// layouts of the kinds part.
struct TLeiauteProcDFe {
  std::string_view Documento;   // "NFe": the element, the Id prefix, the suffix of "prot"/"ch"
  std::string_view Processado;  // "nfeProc"
  std::string_view Namespace;
  std::string_view IdAlerta;            // the document in the alerts ("NFE")
  std::string_view DescricaoDocumento;  // alert of the empty document (ExigeTextos)
  std::string_view DescricaoArquivo;    // alert of the missing document file
  std::string_view DescricaoChave;      // alert of the missing key
  std::string_view DescricaoSemOrigem;  // alert of neither answer file nor key and number
  std::string_view VersaoComFuso;       // from it on dhRecbto carries the UTC offset
  // The situation statuses whose answer holds the protocol in "infCanc".
  std::array<std::string_view, 3> StatusCancelado;
  // Without the document or the protocol: an alert each and false; else
  // nothing written and true.
  bool ExigeTextos;
  // A contingency authoriser ("SV..." application) is its own time zone.
  bool FusoContingencia;
  // infProt carries Id="ID" + nProt.
  bool IdNoProtocolo;
  // cMsg and xMsg stand in their own group "infFisco" after infProt, when
  // cMsg is positive or the answer has a cMsg value; else inside infProt,
  // when cMsg is not zero or the answer has either element.
  bool GrupoFisco;
  // A stored receipt answer starts the search with no protocol number.
  bool ReciboLimpaNumero;
  // The situation's status is read trimmed; a protocol is written only when
  // the answer has its group (infProt standing in for a missing infCanc).
  bool SituacaoAparada;
  bool SituacaoExigeGrupo;
};

class TProcDFe {
public:
  TGerador Gerador;  // the processed document and the alerts
  std::string CaminhoRetornoRecibo;  // a stored batch-receipt answer with protocol groups
  TdfTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  TDateTime dhRecbto = 0;
  TFusoLido FusoRecbto;  // the authority's offset, kept from a read protocol
  std::string nProt;
  std::string digVal;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cMsg = 0;
  std::string xMsg;
  std::string Id;  // of "infProt", kept from a read protocol ("ID" + nProt)
  std::string XmlProtocolo;

  // When the document's text and XmlProtocolo are both empty they are first
  // taken from the document file and from one answer file or, with no answer
  // file, from the fields. The document goes into Gerador.ArquivoFormatoXML;
  // false with the reasons in Gerador.ListaDeAlertas.
  bool GeraXml();
  // The fields from the protocol group Leitor holds.
  void LeProtocolo(TLeitor& Leitor);
  // The fields of a receipt's protocol, cMsg and xMsg only ComMensagem.
  void AtribuiProtocolo(const TProtDFeCollectionItem& Protocolo, bool ComMensagem);
  // The protocol fields of Origem, cMsg and xMsg only ComMensagem.
  void CopiaProtocolo(const TProcDFe& Origem, bool ComMensagem) {
    AtribuiProtocolo(Origem.ComoProtocolo({}, ComMensagem), ComMensagem);
  }
  // The fields as a receipt's protocol, of the group XmlGrupo.
  TProtDFeCollectionItem ComoProtocolo(const std::string& XmlGrupo, bool ComMensagem) const;
  // The authorisation emptied, the environment kept; cMsg and xMsg only
  // ComMensagem.
  void LimpaAutorizacao(bool ComMensagem);

protected:
  explicit TProcDFe(const TLeiauteProcDFe& Leiaute) : FLeiaute(&Leiaute) {}
  TProcDFe(const TProcDFe&) = default;
  TProcDFe& operator=(const TProcDFe&) = default;
  ~TProcDFe() = default;

  // The members the kind names its own way.
  virtual std::string& Chave() = 0;
  virtual const std::string& Chave() const = 0;
  virtual const std::string& VersaoProcessado() const = 0;
  virtual std::string& XmlDocumento() = 0;
  virtual const std::string& CaminhoDocumento() const = 0;
  virtual const std::string& CaminhoSituacao() const = 0;

  // The protocol of the fields, its versao attribute AtributoVersao (as
  // versao="4.00"); with ComFuso dhRecbto carries the UTC offset of Uf.
  // Values are escaped.
  std::string ProtocoloDosCampos(std::string_view AtributoVersao, bool ComFuso,
                                 std::string_view Uf) const;

private:
  void PreparaTextos();
  std::string ProtocoloDoRecibo();
  std::string ProtocoloDaSituacao();
  // "<prot...><infProt>", with Id when the layout has it.
  std::string AbreProtocolo(std::string_view AtributoVersao, std::string_view Id) const;
  std::string FechaProtocolo(const std::string& Mensagem) const;

  const TLeiauteProcDFe* FLeiaute;
};
