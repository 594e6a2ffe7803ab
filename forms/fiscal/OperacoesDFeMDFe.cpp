// The MDF-e operations of the fiscal operations form.
#include <filesystem>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/KvPrinter.h"
#include "fiscal/mdfe/Manifestos.h"
#include "forms/fiscal/ConfiguracaoMDFe.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "fiscal/mdfe/MDFeWebServices.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/ConversoesDFe.h"
#include "regras/fiscal/SituacaoNFe.h"
#include "regras/fiscal/TextosEmailDFe.h"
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

bool TOperacoesDFe::ConsultaSituacaoMDFe(const std::string& Chave, int PkMDF) {
  const std::string Digitos = ChaveSomenteDigitos(Chave);
  ConfiguraMDFe(teNormal, true);
  MDFe::TMDFeConsulta& Consulta = MDFe.WebServices().Consulta;
  Consulta.AtribuiChave(Digitos);
  const bool Resultado = Consulta.Executa();
  if (!Resultado && PkMDF != 0) {
    AbreMDF(PkMDF);
    if (!cdsMDF.IsEmpty() && LimpaChaveMDFeNaConsulta(Consulta.cStat, cdsMDF.FieldByName("FormaEmissao").AsInteger(),
                                                      cdsMDF.FieldByName("Status").AsString())) {
      cdsMDF.Edit();
      cdsMDF.FieldByName("ChaveMDFe").SetAsString("");
      cdsMDF.Post();
      cdsMDF.GravaComTransacao();
    }
    cdsMDF.Close();
  }
  std::string Log = MontaLogRespostaMDFe(Consulta.tpAmb, Consulta.verAplic, Consulta.cStat, Consulta.xMotivo);
  if (Consulta.DataRecebimento != 0)
    Log += std::string(RotuloRecebimento) + FormatDateTime("dd/mm/yyyy hh:nn:ss", Consulta.DataRecebimento);
  std::vector<TEventoLogNFe> Eventos;
  if (Consulta.procEventoMDFe)
    for (size_t I = 0; I < Consulta.procEventoMDFe->Quantidade(); ++I) {
      const MDFe::TRetEventoMDFe& E = Consulta.procEventoMDFe->PegaItem(I).RetEventoMDFe;
      Eventos.push_back({.Descricao = E.InfEvento.DescreveTipoEventoMDFe(),
                         .Sequencia = E.InfEvento.nSeqEvento,
                         .Protocolo = E.retEvento.Quantidade() > 0 ? E.retEvento.PegaItem(0).RetInfEvento.nProt : "",
                         .Data = E.InfEvento.dhEvento});
    }
  mmDFe->SetText(Log + MontaLogEventosNFe(Eventos));
  return Resultado;
}

bool TOperacoesDFe::EnviaEventoManifesto(int PkMDF, TdfTpEvento Tipo,
                                         const std::function<void(MDFe::TInfEvento&)>& Detalhe) {
  AbreMDF(PkMDF);
  ConfiguraMDFe(teNormal, true);
  MDFe.EventoMDFe().Evento.Limpa();
  MDFe::TInfEvento& Evento = MDFe.EventoMDFe().Evento.CriaItem().InfEvento;
  Evento.chMDFe = RetiraCaracteres(cdsMDF.FieldByName("ChaveMDFe").AsString(), ",./-()");
  Evento.CNPJCPF = RetiraCaracteres(cdsEmpresa.FieldByName("CNPJ").AsString(), ",./-()");
  Evento.dhEvento = Relogio();
  Evento.tpEvento = Tipo;
  Evento.nSeqEvento = 1;
  Evento.detEvento.nProt = cdsMDF.FieldByName("ProtocoloMDFe").AsString();
  Detalhe(Evento);
  const bool Resultado = MDFe.EnviaEventoMDFe(LeGenerator("G_LoteNFe"));
  const MDFe::TRetEventoMDFe& Resposta = *MDFe.WebServices().EnvEvento.EventoRetorno;
  mmDFe->SetText(MontaLogEventoMDFe(Resposta.tpAmb, EventoRespondidoMDFe().verAplic, Resposta.cStat,
                                    Resposta.xMotivo));
  return Resultado;
}

const MDFe::TRetInfEvento& TOperacoesDFe::EventoRespondidoMDFe() {
  return MDFe.WebServices().EnvEvento.EventoRetorno->retEvento.PegaItem(0).RetInfEvento;
}

bool TOperacoesDFe::EncerraManifesto(int PkMDF, int CodigoMunicipio, TDateTime DataEncerramento) {
  const std::string Municipio = IntToTexto(CodigoMunicipio);
  const bool Resultado = EnviaEventoManifesto(PkMDF, evEncerramento, [&](MDFe::TInfEvento& Evento) {
    Evento.detEvento.dtEnc = DataEncerramento;
    Evento.detEvento.cUF = StrToInteiro(Municipio.substr(0, 2));
    Evento.detEvento.cMun = CodigoMunicipio;
  });
  if (MDFe.WebServices().EnvEvento.EventoRetorno->cStat == 135) {
    cdsMDF.Edit();
    cdsMDF.FieldByName("Status").SetAsString("E");
    cdsMDF.FieldByName("ProtocoloEncerramento").SetAsString(EventoRespondidoMDFe().nProt);
    cdsMDF.FieldByName("DataEncerramento").SetAsDateTime(DataEncerramento);
    cdsMDF.Post();
    GravaMDF();
  }
  return Resultado;
}

bool TOperacoesDFe::CancelaManifesto(int PkMDF, const std::string& Justificativa) {
  const int Orgao = cdsEmpresa.FieldByName("CodigoIbgeEstado").AsInteger();
  const bool Resultado = EnviaEventoManifesto(PkMDF, evCancelamento, [&](MDFe::TInfEvento& Evento) {
    Evento.AtribuicOrgao(Orgao);
    Evento.detEvento.xJust = Justificativa;
  });
  if (MDFe.WebServices().EnvEvento.EventoRetorno->cStat == 135) {
    cdsMDF.Edit();
    cdsMDF.FieldByName("Status").SetAsString("C");
    cdsMDF.FieldByName("ProtocoloCancelamento").SetAsString(EventoRespondidoMDFe().nProt);
    cdsMDF.FieldByName("DataCancelamento").SetAsDateTime(EventoRespondidoMDFe().dhRegEvento);
    cdsMDF.Post();
    GravaMDF();
  }
  return Resultado;
}

void TOperacoesDFe::ImprimeDamdfeCarregado(bool SomenteEmail) {
  constexpr std::uint8_t ModoDamdfe = 9;
  ConfiguraDamdfe();
  ConfiguraMDFe(teNormal, true);
  CarregaMDFe(true);
  const auto Texto = [this](const char* Campo) { return cdsMDF.FieldByName(Campo).AsString(); };
  const std::string Status = Texto("Status");
  DAMDFe.Cancelada = Status == "C";
  DAMDFe.Encerrado = Status == "E";
  DAMDFe.Protocolo = Status == "C"   ? Texto("ProtocoloCancelamento")
                     : Status == "E" ? Texto("ProtocoloEncerramento")
                                     : Texto("ProtocoloMDFe");
  PreparaKvRelDanfe(ModoDamdfe, SomenteEmail, 1, LimpaNomeArquivo("DAMDFE " + Texto("Numero")));
  ObtemImpressora().Damdfe = &FSaidaDamdfe;
  const TDateTime DataEvento = cdsMDF.FieldByName(Status == "C" ? "DataCancelamento" : "DataEncerramento").AsDateTime();
  KvRelDanfe->CorpoEmail = CorpoEmailDamdfe(Texto("Numero"), Texto("ChaveMDFe"), LeTextoDFe("EnderecoPortalMDFe"),
                                            Status, DataEvento, AssinaturaEmail(), !EnviaEmailDiretoIni());
  KvRelDanfe->Imprime();
}
