#pragma once
// The Barueri provider: each RPS a fixed-width remittance file sent in
// Base64 inside SOAP 1.2 requests, the status of the file, the download of
// its return file with the issued NFS-e or the fault codes, the cancellation
// as another remittance, and the query of the notes a taker received.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservice.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

class TMensagemXml;

// The ISSBarueri settings and its code tables.
const TPerfilProvedor& PerfilISSBarueri();

class TVEZuNFSeProviderISSBarueri : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // The fault codes of a return file: a code's value 0 to 80 in the table's
  // order, letter case aside and nothing trimmed; 81 for any other.
  static int DecodificaCodigoErro(const std::string& Codigo);
  // "Desconhecido" outside 0 to 80.
  static std::string DescreveCodigoErro(int Valor);
  static std::string DescreveCorrecaoErro(int Valor);

  std::string DescreveSituacaoLoteRps(TSituacaoLoteRps Valor) override;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The file goes as written.
  std::string TrocaRaizRps(const std::string& Xml) override { return Xml; }

  // Each note's remittance file written and saved, the files joined.
  void PreparaEmite(TNFSeEmiteResponse& Resposta) override;
  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;
  void TrataRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void PreparaConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& Resposta) override;

  // The one message of the element's ListaMensagemRetorno, unless its code is "OK200".
  void LeMensagensRetorno(TElementoXml No, TNFSeWebserviceResponse& Resposta);

private:
  // "X201" for an empty reply; the reply read with its message otherwise.
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta);
  // The reply of a remittance: its time and protocol.
  void TrataRetornoRemessa(TNFSeWebserviceResponse& Resposta);
  std::string NameSpace();
  // The request element opened, with the emitter's registration and CNPJ.
  void Inicio(TMensagemXml& Xml, const char* Elemento);
  std::string Remessa(const std::string& NomeArquivo, const std::string& Arquivo);
  // The text at the note's download address, fetched with TLS verified.
  std::string BaixaNota(const std::string& Link);
};

class TVEZuNFSeXWebserviceISSBarueri : public TVEZuNFSeXWebserviceSoap12 {
public:
  TVEZuNFSeXWebserviceISSBarueri(TVEZuNFSeX& Componente, std::string URL, TOperacaoNFSe Operacao,
                                 std::string NameSpace);

  std::string Recepcionar(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarSituacao(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarLote(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSeServicoTomado(const std::string& Cabecalho,
                                         const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;

private:
  std::string Envia(const std::string& Operacao, const std::string& Mensagem);
  std::string FNameSpace;
};

}  // namespace NFSe
