#pragma once
// The provider of the municipalities on Conam with its own layout: flat
// Reg20Item RPS inside one batch document the provider builds itself (a
// login block, the period of the notes, the taxation block of the first
// note and the totals, amounts with a comma), over SOAP 1.1; the situation
// and the notes of a batch, the print link and the cancellation.
#include <functional>
#include <memory>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservicePorPerfil.h"

namespace NFSe {

class TMensagemXml;

const TPerfilProvedor& PerfilConam();

class TNFSeW_Conam : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_Conam"; }
  // The Reg20Item of the note.
  bool GeraXml() override;
  // A city as the layout writes it: apostrophes made blanks, then the
  // letters a to z upper-cased (accented letters kept).
  static std::string Cidade(const std::string& Nome);

private:
  void No(TElementoXml Pai, TipoCampoXml Tipo, const char* Tag, int Min, int Max,
          const TValorCampoXml& Valor, const std::string& Descricao = {});
  // One Reg30Item per federal tax of positive rate.
  TElementoXml GeraReg30();
  TElementoXml GeraReg30Item(const char* Sigla, double Valor, double Aliquota);
};

class TNFSeR_Conam : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_Conam"; }
  // A document whose root is Reg20Item is an RPS; any other holding
  // "Reg20Item" an NFS-e.
  bool LeXml() override;
  bool LeXmlNfse(TElementoXml Raiz);
  bool LeXmlRps(TElementoXml Raiz);

private:
  void LeReg30(TElementoXml Item);
};

using TVEZuNFSeXWebserviceConam = TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceSoap11>;

class TVEZuNFSeProviderConam : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  std::string DescreveSituacaoLoteRps(TSituacaoLoteRps Valor) override;
  // "#.00" with Separador: no thousands mark, no zero before the separator.
  static std::string TextoValor(double Valor, char Separador);

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The content of the first Reg20Item (any prefix, letter case aside) in a bare Reg20Item.
  std::string TrocaRaizRps(const std::string& Xml) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;
  void TrataRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void PreparaConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& Resposta) override;
  void TrataRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

  // The Grupo children of No's child Lista (of No itself without one): an
  // Id other than "OK", "EXITO" and "Arquivo Aceito" is an error, "Arquivo
  // Aceito" an alert.
  void LeMensagensRetorno(TElementoXml No, TNFSeWebserviceResponse& Resposta,
                          const std::string& Lista, const std::string& Grupo);

private:
  // The emitter's user and contributor code, and the layout's version when
  // asked for.
  void Login(TMensagemXml& M, bool ComVersao = false) const;
  // "X119" and "X120" for a missing user or password; answers whether both are there.
  bool ConfereLogin(TNFSeWebserviceResponse& Resposta);
  // Sucesso false; "X201" for an empty reply, "X999" for one that does not
  // read; otherwise Le on the reply's root.
  void TrataRetorno(TNFSeWebserviceResponse& Resposta,
                    const std::function<void(TElementoXml)>& Le);
  // The messages, success without errors, and the root's PrtCSerRps as the protocol.
  void LeMensagensEProtocolo(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta,
                             const char* Protocolo);
};

}  // namespace NFSe
