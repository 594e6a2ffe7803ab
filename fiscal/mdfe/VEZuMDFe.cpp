#include "fiscal/mdfe/VEZuMDFe.h"

#include "fiscal/mdfe/MDFeWebServices.h"
#include "fiscal/mdfe/ProcMDFe.h"

namespace MDFe {

TVEZuMDFe::TVEZuMDFe() { FWebServices = std::make_unique<TWebServices>(*this); }

TVEZuMDFe::~TVEZuMDFe() = default;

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
  return LeVersaoDoServico(ObtemNomeModeloDFe(), C.WebServices().UF(),
                           C.WebServices().Ambiente == taHomologacao,
                           ConverteServicoMDFeEmTexto(Servico),
                           ConverteVersaoMDFeEmNumero(C.Geral().VersaoDF()));
}

}  // namespace MDFe
