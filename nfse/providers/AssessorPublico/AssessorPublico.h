#pragma once
// The provider of the municipalities on AssessorPublico: flat upper-case
// NOTA documents in NFSE requests, each sent escaped to one SOAP operation
// with its number, the user and the MD5 of the password: the batch, the
// batch query, the query by number and the cancellation.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservicePorPerfil.h"

namespace NFSe {

const TPerfilProvedor& PerfilAssessorPublico();

class TNFSeW_AssessorPublico : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_AssessorPublico"; }
  // The NOTA of the note.
  bool GeraXml() override;

private:
  void Texto(TElementoXml Pai, const char* Tag, int Max, const std::string& Valor);
  void Decimal(TElementoXml Pai, const char* Tag, TipoCampoXml Tipo, int Max, double Valor);
  // The tax, then its withholding flag "S" when it is above zero.
  void Retencao(TElementoXml Pai, const char* Tag, const char* TagRetido, double Valor);
};

class TNFSeR_AssessorPublico : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_AssessorPublico"; }
  // An issued note when its NOTA carries the NFS-e number (COD), else an RPS.
  bool LeXml() override;
  bool LeXmlNfse(TElementoXml Raiz);
  bool LeXmlRps(TElementoXml Raiz);
};

using TVEZuNFSeXWebserviceAssessorPublico =
    TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceSoap11>;

class TVEZuNFSeProviderAssessorPublico : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The content of NOTA in a bare NOTA.
  std::string TrocaRaizRps(const std::string& Xml) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  // The query by NFS-e number within a batch.
  void PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

  // The INCONSISTENCIA entries of No's child Grupo (of No itself without
  // it) as errors without code.
  void LeMensagensRetorno(TElementoXml No, TNFSeWebserviceResponse& Resposta,
                          const std::string& Grupo);

private:
  // The NFSE request with the emitter's registration and the fields given.
  std::string Pedido(std::initializer_list<std::pair<const char*, std::string>> Campos) const;
  // The notes of a query's answer loaded by their NFS-e numbers.
  void TrataRetornoConsulta(TNFSeWebserviceResponse& Resposta);
};

}  // namespace NFSe
