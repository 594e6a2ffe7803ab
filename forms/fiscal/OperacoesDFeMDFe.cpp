// The MDF-e operations of the fiscal operations form.
#include <filesystem>

#include "Lib/core/KvAmbiente.h"
#include "fiscal/mdfe/Manifestos.h"
#include "forms/fiscal/ConfiguracaoMDFe.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "fiscal/mdfe/MDFeWebServices.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/MontagemMDFe.h"
#include "regras/fiscal/TransmissaoMDFe.h"

void TOperacoesDFe::AbreMDF(int PkMDF) {
  cdsEmpresa.Reabre();
  cdsMDF.Params.ParamByName("Pk").Value = TValor::Inteiro32(PkMDF);
  cdsMDF.Reabre();
}

void TOperacoesDFe::ConfiguraMDFe(TdfTipoEmissao FormaEmissao, bool CarregaCertificado) {
  ::ConfiguraMDFe(MDFe, Empresa(), FormaEmissao, CarregaCertificado, Relogio);
}

void TOperacoesDFe::ConfiguraDamdfe() { ::ConfiguraDamdfe(DAMDFe, Empresa()); }

std::string TOperacoesDFe::CaminhoXMLMDFe() const {
  return MontaCaminhoXMLMDFe(cdsEmpresa.FieldByName("DiretorioMDFeArquivosXML").AsString(),
                             cdsMDF.FieldByName("DataEmissao").AsDateTime(),
                             cdsMDF.FieldByName("ChaveMDFe").AsString());
}

bool TOperacoesDFe::CarregaMDFe(bool UsaXmlGuardado) {
  const std::string Arquivo = CaminhoXMLMDFe();
  if (UsaXmlGuardado && !Arquivo.empty() && std::filesystem::exists(Arquivo)) {
    MDFe.Manifestos().Limpa();
    MDFe.Manifestos().CarregaArquivo(Arquivo);
    return true;
  }
  const TFontesMDFe Fontes{.Empresa = cdsEmpresa,
                           .MDF = cdsMDF,
                           .Carregamento = cdsCarregamentoMDF,
                           .Percurso = cdsPercursoMDF,
                           .Descarregamento = cdsDescarregamentoMDF,
                           .Documentos = cdsDocumentosMDF,
                           .UnidadeTransporte = cdsUnidadeTransporteMDF,
                           .UnidadeCarga = cdsUnidadeCargaMDF,
                           .Veiculos = cdsVeiculosMDF,
                           .Motoristas = cdsMotoristasMDF,
                           .VersaoSistema = KvAmbiente().Versao};
  TMontagemMDFe(MDFe, Fontes).PreencheMDFe();
  return true;
}

bool TOperacoesDFe::ConsultaStatusServicoMDFe(bool MostraErro) {
  ConfiguraMDFe(teNormal, true);
  try {
    MDFe::TMDFeStatusServico& Status = MDFe.WebServices().StatusServico;
    const bool EmOperacao = Status.Executa();
    mmDFe->SetText(MontaLogStatusServicoMDFe({.Ambiente = Status.tpAmb,
                                              .VersaoAplicativo = Status.verAplic,
                                              .cStat = Status.cStat,
                                              .xMotivo = Status.xMotivo,
                                              .Recebimento = Status.dhRecbto,
                                              .Observacao = Status.xObs}));
    return EmOperacao;
  } catch (const std::exception& Erro) {
    if (MostraErro) Mensagem(Erro.what(), 1);
    return false;
  }
}
