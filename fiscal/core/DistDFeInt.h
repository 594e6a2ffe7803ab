#pragma once
// The national distribution of fiscal documents: the request "distDFeInt"
// (from the last NSU received, for one NSU or for one access key) and its
// answer "retDistDFeInt", whose "docZip" elements each hold one document,
// compressed and in Base64. The kind ("NFe", "MDFe") forms element names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/core/ListaDona.h"
#include "platform/base/Currency.h"

class TDistDFeInt {
public:
  // ElementoEnvelope wraps the request when not empty ("nfeDadosMsg");
  // ElementoGrupoChave and ElementoChave are "consChNFe" and "chNFe" or
  // their MDF-e names.
  TDistDFeInt(std::string Versao, std::string AtributoNamespace, std::string ElementoEnvelope,
              std::string ElementoGrupoChave, std::string ElementoChave, bool GravaCUFAutor);

  TGerador Gerador;
  TdfTipoAmbiente tpAmb = taProducao;
  int32_t cUFAutor = 0;
  std::string CNPJCPF;
  std::string ultNSU;
  std::string NSU;
  std::string chDFe;
  std::string versao;

  // One NSU wins over a key, a key over the last NSU. True when the writer
  // recorded no alert.
  bool GeraXml();

private:
  std::string FAtributoNamespace;
  std::string FElementoEnvelope;
  std::string FElementoGrupoChave;
  std::string FElementoChave;
  bool FGravaCUFAutor;
};

struct TresDFe {
  std::string chDFe;
  std::string CNPJCPF;
  std::string xNome;
  std::string IE;
  TDateTime dhEmi = 0;
  TdfTpNF tpNF = nfEntrada;
  Currency vNF;
  std::string digVal;
  TDateTime dhRecbto = 0;
  std::string nProt;
  TdfCSitNFe cSitDFe = sd1;
};

struct TresEvento {
  int32_t cOrgao = 0;
  std::string CNPJCPF;
  std::string chDFe;
  TDateTime dhEvento = 0;
  TdfTpEvento tpEvento = evNaoMapeado;
  uint8_t nSeqEvento = 0;
  std::string xEvento;
  TDateTime dhRecbto = 0;
  std::string nProt;
};

struct TDetEventoCTe {
  std::string chCTe;
  TdfModalCTe modal = mdRodoviario;
  TDateTime dhEmi = 0;
  std::string nProt;
  TDateTime dhRecbto = 0;
};

struct TDetEventoEmit {
  std::string CNPJ;
  std::string IE;
  std::string xNome;
};

struct TitensAverbadosCollectionItem {
  TDateTime dhEmbarque = 0;
  TDateTime dhAverbacao = 0;
  std::string nDue;
  int32_t nItem = 0;
  int32_t nItemDue = 0;
  int32_t qItem = 0;
  int32_t motAlteracao = 0;
};

using TitensAverbadosCollection = TListaDona<TitensAverbadosCollectionItem>;

struct TprocEvento_DetEvento {
  std::string versao;
  std::string descEvento;
  std::string nProt;
  std::string xJust;
  std::string xCorrecao;
  int32_t tpAutor = 0;
  std::string verAplic;
  TDetEventoCTe CTe;
  TDetEventoEmit emit;
  TitensAverbadosCollection itensAverbados;
};

struct TprocEvento_RetInfEvento {
  std::string Id;
  TdfTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int32_t cOrgao = 0;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string chDFe;
  TdfTpEvento tpEvento = evNaoMapeado;
  std::string xEvento;
  int32_t nSeqEvento = 0;
  std::string CNPJDest;
  TDateTime dhRegEvento = 0;
  std::string nProt;
};

struct TprocEvento {
  std::string Id;
  int32_t cOrgao = 0;
  TdfTipoAmbiente tpAmb = taProducao;
  std::string CNPJ;
  std::string chDFe;
  TDateTime dhEvento = 0;
  TdfTpEvento tpEvento = evNaoMapeado;
  int32_t nSeqEvento = 0;
  std::string verEvento;
  TprocEvento_DetEvento detEvento;
  TprocEvento_RetInfEvento RetInfEvento;
};

struct TdocZipCollectionItem {
  std::string NSU;
  TSchemaDFe schema = schresNFe;  // schDesconhecido for a schema the program does not know
  std::string NomeSchema;         // the schema attribute as received
  std::string ConteudoZip;        // Base64 as received
  TresDFe resDFe;                 // a summary, or the data of a full document
  TresEvento resEvento;
  TprocEvento procEvento;
  std::string XmlDocumento;  // unpacked, with an XML declaration
  std::string NomeArq;       // where the receiving service saved it; empty when not saved
};

using TdocZipCollection = TListaDona<TdocZipCollectionItem>;

class TRetDistDFeInt {
public:
  // An unpacked document larger than this is refused.
  static constexpr size_t TamanhoMaximoDocumento = 10 * 1024 * 1024;

  explicit TRetDistDFeInt(std::string TipoDFe) : FTipoDFe(std::move(TipoDFe)) {}

  TLeitor Leitor;  // holds the answer
  std::string versao;
  TdfTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  TDateTime dhResp = 0;
  std::string ultNSU;
  std::string maxNSU;
  std::string TextoRetorno;  // the whole answer
  TdocZipCollection docZip;
  // One line per document kept unread because its schema is unknown.
  std::vector<std::string> ListaDeAlertas;

  // False when the answer has no root. A document of an unknown schema stays
  // in the list unread, with its NSU, schema name and Base64 content; any
  // other failure (content that does not unpack or read) raises
  // EVEZuException, the documents read before it staying in the list.
  bool LeXml();

private:
  void LeDocumento(TdocZipCollectionItem& Item, const std::string& Xml) const;

  std::string FTipoDFe;
};
