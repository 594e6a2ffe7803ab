#include "fiscal/mdfe/VEZuMDFe.h"

#include "fiscal/mdfe/MDFeDAMDFeClass.h"
#include "fiscal/mdfe/MDFeWebServices.h"
#include "fiscal/mdfe/ProcMDFe.h"

namespace MDFe {

TVEZuMDFe::TVEZuMDFe() { FWebServices = std::make_unique<TWebServices>(*this); }

TVEZuMDFe::~TVEZuMDFe() {
  if (FDAMDFE) FDAMDFE->TrataNotificacao(this);
}

void TVEZuMDFe::AtribuiDAMDFE(TVEZuMDFeDAMDFeClass* Valor) {
  if (Valor == FDAMDFE) return;
  TVEZuMDFeDAMDFeClass* Antigo = FDAMDFE;
  FDAMDFE = Valor;
  if (Antigo && Antigo->VEZuMDFe() == this) Antigo->AtribuiVEZuMDFe(nullptr);
  if (Valor && Valor->VEZuMDFe() != this) Valor->AtribuiVEZuMDFe(this);
}

void TVEZuMDFe::TrataNotificacao(const TVEZuMDFeDAMDFeClass* Removido) {
  if (Removido && Removido == FDAMDFE) FDAMDFE = nullptr;
}

std::unique_ptr<TConfiguracoes> TVEZuMDFe::CriaConfiguracoes() {
  return std::make_unique<TConfiguracoesMDFe>(this);
}

void TVEZuMDFe::AtribuiStatus(TStatusMDFe Valor) {
  if (Valor == FStatus) return;
  FStatus = Valor;
  if (OnStatusChange) OnStatusChange();
}

std::string TVEZuMDFe::ObtemNamespaceUri() const { return std::string(NamespaceMDFe); }

std::string TVEZuMDFe::ObtemSchemaDoServico(const std::string& Servico) const {
  bool Ok = false;
  const TServicoMDFe Valor = ConverteTextoEmServicoMDFe(Ok, Servico);
  return Ok ? ConverteSchemaMDFeEmTexto(ConverteServicoMDFeEmSchema(Valor)) : std::string();
}

std::string TVEZuMDFe::LeServicoDaConfiguracao(TServicoMDFe Servico, double& Versao) {
  TConfiguracoesMDFe& C = Configuracoes();
  Versao = ConverteVersaoMDFeEmNumero(C.Geral().VersaoDF());
  std::string URL;
  LeServicoDosParametros(ObtemNomeModeloDFe(), C.WebServices().UF(),
                         C.WebServices().Ambiente == taHomologacao,
                         ConverteServicoMDFeEmTexto(Servico), Versao, URL);
  return URL;
}

double TVEZuMDFe::LeVersaoServico(TServicoMDFe Servico) {
  TConfiguracoesMDFe& C = Configuracoes();
  return LeVersaoDoServico(
      ObtemNomeModeloDFe(), C.WebServices().UF(), C.WebServices().Ambiente == taHomologacao,
      ConverteServicoMDFeEmTexto(Servico), ConverteVersaoMDFeEmNumero(C.Geral().VersaoDF()));
}

bool TVEZuMDFe::VerificaStatusConfirmado(int cStat) { return cStat == 100 || cStat == 150; }

bool TVEZuMDFe::VerificaStatusProcessado(int cStat) {
  return cStat == 100 || cStat == 110 || cStat == 150 || cStat == 301 || cStat == 302;
}

bool TVEZuMDFe::VerificaStatusCancelado(int cStat) {
  return cStat == 101 || cStat == 151 || cStat == 155;
}

TSchemaMDFe TVEZuMDFe::IdentificaSchemaModal(const std::string& Xml) {
  const size_t Inicio = Xml.find("<infModal");
  if (Inicio == std::string::npos) return schErro;
  const size_t Fim = Xml.find("</infModal>", Inicio);
  if (Fim == std::string::npos) return schErro;
  const std::string Modal = Xml.substr(Inicio, Fim - Inicio);
  const struct {
    const char* Tag;
    TSchemaMDFe Schema;
  } Modais[] = {{"<rodo>", schmdfeModalRodoviario},
                {"<aereo>", schmdfeModalAereo},
                {"<aquav>", schmdfeModalAquaviario},
                {"<ferrov>", schmdfeModalFerroviario}};
  for (const auto& M : Modais)
    if (Modal.find(M.Tag) != std::string::npos) return M.Schema;
  return schErro;
}

std::string TVEZuMDFe::MontaArquivoSchemaServico(TServicoMDFe Servico, double Versao) {
  const std::string Nome = ObtemSchemaDoServico(ConverteServicoMDFeEmTexto(Servico));
  return Nome.empty() ? std::string() : LocalizaArquivoSchema(Nome, Versao);
}

std::string TVEZuMDFe::MontaArquivoSchemaModal(const std::string& Xml, double Versao) {
  return MontaArquivoSchema(IdentificaSchemaModal(Xml), Versao);
}

std::string TVEZuMDFe::MontaArquivoSchema(TSchemaMDFe Schema, double Versao) {
  if (Versao == 0) return {};
  return Configuracoes().Arquivos().PathSchemas() + ConverteSchemaMDFeEmTexto(Schema) + "_v" +
         FormataVersaoServico(Versao) + ".xsd";
}

}  // namespace MDFe
