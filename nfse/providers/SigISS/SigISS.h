#pragma once
// The municipalities on SigISS, layouts 1.00 and 1.03: one note per SOAP 1.1
// call from its GerarNota document (the password inside), the query of an
// NFS-e by number and the cancellation, written as text between fixed tags,
// and replies full of xsi:type attributes that are stripped before reading.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/ConfiguracoesNFSe.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"

namespace NFSe {

class TMensagemXml;

// The namespace of the SigISS documents and calls.
inline constexpr const char* NameSpaceSigISS = "urn:sigiss_ws";

class TNFSeW_SigISS : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;

  std::string NomeClasse() const override { return "TNFSeW_SigISS"; }
  bool GeraXml() override;

protected:
  virtual TElementoXml GeraDescricaoRps();
  // Every element goes through these; a zero decimal that is always
  // written is written "0".
  void Texto(TElementoXml Pai, const char* Tag, int Min, int Max, int Ocorrencias,
             const std::string& Valor, const std::string& Descricao = {});
  void Decimal(TElementoXml Pai, const char* Tag, TipoCampoXml Tipo, int Ocorrencias,
               double Valor);
  void Inteiro(TElementoXml Pai, const char* Tag, int Min, int Max, int32_t Valor,
               const std::string& Descricao = {});
  // The elements both layouts write alike.
  void GeraTomador(TElementoXml Pai, bool ComFantasia);
  void GeraRps(TElementoXml Pai);
  std::string CodigoTipoPessoa() const;
};

class TNFSeW_SigISS103 : public TNFSeW_SigISS {
public:
  using TNFSeW_SigISS::TNFSeW_SigISS;

  std::string NomeClasse() const override { return "TNFSeW_SigISS103"; }

protected:
  TElementoXml GeraDescricaoRps() override;
};

class TNFSeR_SigISS : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;

  std::string NomeClasse() const override { return "TNFSeR_SigISS"; }
  // A GerarNota document is an RPS; otherwise "Nota" in the text makes a
  // 1.00 NFS-e, "EspelhoNfse" a mirror, anything else an RPS.
  bool LeXml() override;

private:
  void LeXmlRps(TElementoXml Raiz);
  void LeDadosPrestador(TElementoXml Raiz);
  void LeDescricaoRps(TElementoXml Raiz);
  void LeXmlNFSe(TElementoXml Raiz);
  void LeXmlEspelhoNfse(TElementoXml Raiz);
  // The line-break substitute made CR LF, then the itemised description read.
  void LeDiscriminacao(const std::string& Texto);
  std::string RestauraQuebras(std::string Texto) const;
};

class TNFSeR_SigISS103 : public TNFSeR_SigISS {
public:
  using TNFSeR_SigISS::TNFSeR_SigISS;

  std::string NomeClasse() const override { return "TNFSeR_SigISS103"; }
};

class TVEZuNFSeXWebserviceSigISS : public TVEZuNFSeXWebserviceSoap11 {
public:
  TVEZuNFSeXWebserviceSigISS(TVEZuNFSeX& Componente, std::string URL, TOperacaoNFSe Operacao,
                             std::string NameSpace);

  std::string GerarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  // The body, entities decoded once, prefixes, declaration and spaces
  // between tags removed.
  std::string AjustaXmlRetorno(const std::string& Retorno) override;

private:
  std::string Envia(const std::string& Operacao, const std::string& Mensagem);
  std::string FNameSpace;  // the SOAP action base, bound to "urn"
};

class TVEZuNFSeProviderSigISS : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // The city table's SoapAction of the configured environment.
  std::string PegaNamespaceSigISS();
  // The attribute texts the replies carry removed, each with its blank,
  // then every "&" made "&amp;".
  static std::string LimpaRetornoSigISS(std::string Retorno);

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  std::string TrocaRaizRps(const std::string& Xml) override { return Xml; }

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;

  // Items of the group (the root's child of that name, else "Mensagens",
  // else the root): an error unless its error text is empty or "Sem
  // erros", else an alert when it has a process text.
  void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta,
                          const std::string& Item, const std::string& Grupo);
  // The cleaned reply's document with its messages read and Sucesso set;
  // none, with "X201" or "X999", when there is none.
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta);
  // The trimmed emitter values "ccm", "cnpj", the user as "cpf" when asked,
  // and "senha".
  TMensagemXml& GravaEmitente(TMensagemXml& M, bool ComCpf) const;
};

class TVEZuNFSeProviderSigISS103 : public TVEZuNFSeProviderSigISS {
public:
  using TVEZuNFSeProviderSigISS::TVEZuNFSeProviderSigISS;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
};

extern const TPerfilProvedor PerfilSigISS, PerfilSigISS103;

void RegistraSigISS(TRegistroProvedores& Registro);

}  // namespace NFSe
