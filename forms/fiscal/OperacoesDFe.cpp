#include "forms/fiscal/OperacoesDFe.h"

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/ui/Criacao.h"

KV_DEFINE_CLASSE(TOperacoesDFe, TForm, )

namespace {

constexpr const char* FormatoAlertaDFe = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";

void PreparaNFe(TVEZuNFe& NFe, TVEZuNFeDANFeRL& Danfe, const std::string& Credito) {
  TConfiguracoesNFe& C = NFe.Configuracoes();
  C.Geral().Salvar = false;
  C.Geral().AtribuiFormatoAlerta(FormatoAlertaDFe);
  C.Geral().ValidarDigest = false;
  C.Geral().VersaoQRCode = veqr000;
  C.Arquivos().Salvar = false;
  C.WebServices().AtribuiUF("SP");
  C.WebServices().AguardarConsultaRet = 0;
  C.WebServices().QuebradeLinha = "|";
  C.RespTec().IdCSRT = 0;
  NFe.AtribuiDANFE(&Danfe);
  Danfe.Sistema = Credito;
  Danfe.MargemInferior = Danfe.MargemSuperior = Danfe.MargemEsquerda = Danfe.MargemDireita = 0.7;
  Danfe.CasasDecimais.Formato = tdetMascara;
  Danfe.CasasDecimais.AtribuiqCom(2);
  Danfe.CasasDecimais.AtribuivUnCom(2);
  Danfe.CasasDecimais.MaskqCom = ",0.00";
  Danfe.CasasDecimais.MaskvUnCom = ",0.00";
  Danfe.ImprimeValor = iuComercialETributavel;
  Danfe.ExibeCampoFatura = false;
}

void PreparaMDFe(MDFe::TVEZuMDFe& Componente, MDFe::TVEZuMDFeDAMDFeRL& DAMDFe, const std::string& Credito) {
  Componente.Configuracoes().WebServices().AtribuiUF("SP");
  Componente.AtribuiDAMDFE(&DAMDFe);
  DAMDFe.TamanhoPapel = tpA4;
  DAMDFe.MostraSetup = true;
  DAMDFe.CasasDecimais.Formato = tdetInteger;
  DAMDFe.ImprimeDadosExtras = {MDFe::deValorTotal, MDFe::deRelacaoDFe};
  DAMDFe.ExibirMunicipioDescarregamento = false;
  DAMDFe.Sistema = Credito;
}

}  // namespace

TOperacoesDFe::TOperacoesDFe(TComponent* AOwner) : TForm(AOwner) {
  SetName("OperacoesDFe");
  SetCaption("Operações DF-e");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(639);
  SetClientHeight(349);

  ShCOperacoesDFe.ChildName = "DMOperacoesDFe";
  if (TDMClient* Cliente = DMClient()) ShCOperacoesDFe.ParentConnection = &Cliente->SCGeralLoja;
  cdsEmpresa.RemoteServer = &ShCOperacoesDFe;
  cdsEmpresa.ProviderName = "dspEmpresas";
  cdsEmpresa.Params.CreateParam(TFieldType::ftInteger, "iFK_Empresas");
  cdsEmpresa.BeforeOpen = [](TClientDataSet& D) {
    D.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  };

  mmDFe = Cria<TKvMemo>(*this, "mmDFe");
  mmDFe->SetBounds(0, 0, 639, 312);
  mmDFe->SetAlign(alTop);
  mmDFe->SetReadOnly(true);
  mmDFe->SetTabStop(false);
  mmDFe->Font()->SetName("Courier New");
  mmDFe->Font()->SetSize(10);  // 13 pixels
  mmDFe->Font()->SetBold(true);
  mmDFe->Kovra()->SetUsaCorFoco(false);

  BtnFechar = Cria<TButton>(*this, "BtnFechar");
  BtnFechar->SetCaption("Fechar");
  BtnFechar->SetBounds(556, 318, 75, 25);
  BtnFechar->OnClick = [this](TComponent*) { Close(); };
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_ESCAPE) BtnFechar->Click();
  };

  const std::string Credito = LeTextoDFe("CreditoSistema");
  PreparaNFe(NFe, Danfe, Credito);
  PreparaMDFe(MDFe, DAMDFe, Credito);
  FGNRE = CriaComponentesGNRE(Credito);
  SetActiveControl(BtnFechar);
  FinalizaCarga();
}

TEmpresaDFe TOperacoesDFe::Empresa() const {
  const auto Texto = [this](const char* Campo) { return cdsEmpresa.FieldByName(Campo).AsString(); };
  TEmpresaDFe E;
  E.DiretorioNFeArquivosXML = Texto("DiretorioNFeArquivosXML");
  E.DiretorioSchemas = Texto("DiretorioSchemas");
  E.AmbienteProducaoNFe = Texto("AmbienteProducaoNFe");
  E.SiglaEstados = Texto("SiglaEstados");
  E.SenhaCertificadoDigital = Texto("SenhaCertificadoDigital");
  E.NFeProxyHost = Texto("NFeProxyHost");
  E.NFeProxyPort = Texto("NFeProxyPort");
  E.NFeProxyUser = Texto("NFeProxyUser");
  E.NFeProxyPass = Texto("NFeProxyPass");
  E.FormatoDANFE = Texto("FormatoDANFE");
  E.TotalTributosNFe = Texto("TotalTributosNFe");
  E.TamanhoCodigoProdutoNoDanfe = cdsEmpresa.FieldByName("TamanhoCodigoProdutoNoDanfe").AsInteger();
  E.TextoMarcaDaguaDanfe = Texto("TextoMarcaDaguaDanfe");
  E.ArquivoLogoNFe = Texto("ArquivoLogoNFe");
  E.Email = Texto("Email");
  E.Site = Texto("Site");
  return E;
}

std::string TOperacoesDFe::SelecionaCertificado() const {
  return ::SelecionaCertificado(cdsEmpresa.FieldByName("SenhaCertificadoDigital").AsString());
}

std::string DescricaoAmbiente(TdfTipoAmbiente Ambiente) {
  return Ambiente == taHomologacao ? "Homologação" : "Produção";
}
