/*
 * Sends the service invoices picked by one key to the city's NFS-e web service and shows the
 * answer in a read-only memo. AbreOperacoesNFSe drives it: it builds the form, opens the company
 * and invoice datasets, transmits, and shows the window when the memo has text. Transmission
 * configures the component from the company record, copies the invoices into it, generates their
 * XML, sends them as one batch, lists the response and writes the issued number back. The
 * datasets, the NFSe component, the batch number and the sending mode are form members the steps
 * share, so their order matters: data opened first, then configuration, then loading.
 */
#include "forms/servicos/OperacoesNFSe.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/providers/TabelaProvedores.h"
#include "nfse/tables/VEZuNFSeXConversao.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/ui/Criacao.h"

using namespace NFSe;

// Declared ahead because the constructor hands it to the base class while its definition stands at
// the end. The extern also gives the const object external linkage, which a const at namespace
// level would not have by default.
extern const DefinicaoTela OperacoesNFSe;

namespace {

constexpr const char* FormatoAlertaNFSe = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
constexpr int TimeOutNFSe = 5000;  // milliseconds

// The program's providers, registered once before the first component.
TRegistroProvedores& ProvedoresNFSe() {
  // The flag makes the registration run once however many forms are opened. If the registration
  // throws, the flag stays unset and the next call tries again.
  static std::once_flag Uma;
  std::call_once(Uma, [] { RegistraProvedoresNFSe(RegistroProvedoresPrograma()); });
  return RegistroProvedoresPrograma();
}

// Points a dataset at its server provider and creates its parameters. The names must be created
// here because AbreDados later looks them up with ParamByName to fill them in.
void LigaProvedorNFSe(TKvClientDataSet& D, TKvSharedConnection& Conexao, const char* Provedor,
                      std::initializer_list<const char*> Inteiros, std::initializer_list<const char*> Datas = {}) {
  D.RemoteServer = &Conexao;
  D.ProviderName = Provedor;
  for (const char* Nome : Inteiros) D.Params.CreateParam(TFieldType::ftInteger, Nome);
  for (const char* Nome : Datas) D.Params.CreateParam(TFieldType::ftDate, Nome);
}

bool SimNFSe(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsString() == "S"; }

// A null date becomes 0, so an empty due date sorts before real ones in DadosRps.
TDateTime DataNFSe(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsDateTime();
}

// Appends a response's errors and then its alerts to the lines. Each non-empty list costs two
// lines for the blank and the title plus four per event, so two errors and no alerts add 2 + 2 * 4
// = 10 lines.
void EventosNFSe(std::vector<std::string>& L, const TNFSeWebserviceResponse& R) {
  const auto Lista = [&L](const char* Titulo, const TNFSeEventoCollection& Eventos) {
    // An empty list adds nothing, not even its title.
    if (Eventos.Count() == 0) return;
    L.insert(L.end(), {" ", Titulo});
    for (size_t I = 0; I < Eventos.Count(); ++I) {
      const TNFSeEventoCollectionItem& E = Eventos.PegaItem(I);
      L.insert(L.end(), {"Código  : " + E.Codigo, "Mensagem: " + E.Descricao, "Correção: " + E.Correcao,
                         "---------"});
    }
  };
  Lista("Erro(s):", R.Erros);
  Lista("Alerta(s):", R.Alertas);
}

std::string VerdadeNFSe(bool Valor) { return Valor ? "True" : "False"; }

// The block of the batch's situation or batch query after the emission.
void ConsultaAposEnvioNFSe(std::vector<std::string>& L, TOperacaoNFSe Servico, const TNFSeWebserviceResponse& R,
                           bool Situacao) {
  L.insert(L.end(), {" ", " ", "Método Executado: " + DescreveServicoNFSe(Servico), " ", "Parâmetros de Envio",
                     "Numero do Prot: " + R.Protocolo, "Numero do Lote: " + R.NumeroLote, " ",
                     "Parâmetros de Retorno"});
  // The situation line is printed for the situation query alone; the batch query shares the rest
  // of the block.
  if (Situacao) L.push_back("Situação Lote : " + R.Situacao);
  L.push_back("Sucesso       : " + VerdadeNFSe(R.Sucesso));
  EventosNFSe(L, R);
}

}  // namespace

// The component receives the provider registry in the initializer list, so ProvedoresNFSe has
// filled it before the component is constructed.
TOperacoesNFSe::TOperacoesNFSe(TComponent* Dono) : TTelaGenerica(Dono, OperacoesNFSe), NFSe(&ProvedoresNFSe()) {
  ShCOperacoesNFSe.ChildName = "DMOperacoesNFSe";
  // Without a client data module the shared connection is left with no parent here.
  if (TDMClient* Cliente = DMClient()) ShCOperacoesNFSe.ParentConnection = &Cliente->SCGeralLoja;
  TKvSharedConnection& C = ShCOperacoesNFSe;
  LigaProvedorNFSe(cdsEmpresa, C, "dspEmpresas", {"iFK_Empresas"});
  LigaProvedorNFSe(cdsNotas, C, "dspNotasFiscais", {"iFK_Empresas", "iPk", "iFk_SerieNota", "iNotaInicial", "iNotaFinal"},
                   {"dInicial", "dFinal"});
  // Items, instalments and e-mails are nested datasets inside the invoice record, not separate
  // server queries. They are bound after each opening, once the fields that hold them can be
  // found.
  cdsNotas.AfterOpen = [this](TClientDataSet&) {
    cdsItensNF.SetDataSetField(&cdsNotas.FieldByName("QItensNotaFiscal"));
    cdsParcelas.SetDataSetField(&cdsNotas.FieldByName("QParcelas"));
    cdsEmailsNFe.SetDataSetField(&cdsNotas.FieldByName("QEmailsNFe"));
  };

  // The dialog's own buttons give way to "Fechar".
  for (const char* Nome : {"BtnConfirma", "BtnCancela"}) {
    auto& Botao = dynamic_cast<TBitBtn&>(*FindComponent(Nome));
    Botao.SetVisible(false);
    // The hidden buttons also give up the Cancel role, so that Esc goes to BtnFechar alone.
    Botao.SetCancel(false);
  }
  BtnFechar = &dynamic_cast<TBitBtn&>(*FindComponent("BtnFechar"));
  BtnFechar->SetCancel(true);
  BtnFechar->OnClick = [this](TComponent*) { Close(); };
  BtnFechar->SetLeft(8);

  mmNFSe = CriaEm<TKvMemo>(*this, PanelDados(), "mmNFSe");
  mmNFSe->SetAlign(alClient);
  mmNFSe->SetReadOnly(true);
  mmNFSe->SetTabStop(false);
  mmNFSe->Font()->SetName("Courier New");
  mmNFSe->Font()->SetSize(10);
  mmNFSe->Font()->SetBold(true);
  mmNFSe->Kovra()->SetUsaCorFoco(false);
  SetClientWidth(639);
  SetClientHeight(349);

  // These are the settings that need no company data. ConfiguraComponente runs later, sets the
  // rest and turns Geral().Salvar on, so the false given here holds only until then.
  TConfiguracoesNFSe& Conf = NFSe.Configuracoes();
  Conf.Geral().Salvar = false;
  Conf.Geral().AtribuiFormatoAlerta(FormatoAlertaNFSe);
  Conf.WebServices().AtribuiUF("SP");
  Conf.WebServices().AguardarConsultaRet = 0;
  Conf.WebServices().QuebradeLinha = "|";
}

// Opens the company of the current environment and the invoice whose key is Chave. The series,
// number range and date parameters get no value here. This must run before TransmiteNFSe, which
// reads both datasets.
void TOperacoesNFSe::AbreDados(int Chave) {
  const TValor Empresa = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsEmpresa.Params.ParamByName("iFK_Empresas").Value = Empresa;
  cdsNotas.Params.ParamByName("iFK_Empresas").Value = Empresa;
  cdsNotas.Params.ParamByName("iPk").Value = TValor::Inteiro32(Chave);
  cdsEmpresa.Reabre();
  cdsNotas.Reabre();
}

// Fills the component's configuration from the company record, so cdsEmpresa must already be open.
// CarregaNotas depends on it too, since DadosRps copies the provider and the environment out of
// this configuration.
void TOperacoesNFSe::ConfiguraComponente(TdfTipoEmissao FormaEmissao) {
  const auto Texto = [this](const char* Campo) { return cdsEmpresa.FieldByName(Campo).AsString(); };
  TConfiguracoesNFSe& Conf = NFSe.Configuracoes();
  TGeralConfNFSe& Geral = Conf.Geral();
  Geral.Versao = TVersaoNFSe::ve100;
  Conf.Arquivos().AtribuiPathSalvar(PastaTrabalhoXML(Texto("DiretorioNFSeArquivosXML")));
  Conf.Arquivos().AtribuiPathSchemas(PastaSchemasDFe(Texto("DiretorioSchemas"), "NFS-e"));
  // Request files are kept, their secrets blanked by the component.
  Geral.Salvar = Geral.ExibirErroSchema = Geral.RetirarAcentos = true;
  Geral.FormaEmissao = FormaEmissao;
  Geral.ConsultaLoteAposEnvio = Geral.ConsultaAposCancelar = Geral.MontarPathSchema = true;

  Geral.CNPJPrefeitura = Texto("NFSeCNPJPrefeitura");
  TEmitenteConfNFSe& E = Geral.Emitente;
  E.CNPJ = Texto("Cnpj");
  E.InscMun = Texto("CCM");
  E.RazSocial = Texto("Nome");
  E.WSUser = Texto("NFSeWSUser");
  E.WSSenha = Texto("NFSeWSSenha");
  E.WSFraseSecr = Texto("NFSeWSFraseSecr");
  E.WSChaveAcesso = Texto("NFSeWSChaveAcesso");
  E.WSChaveAutoriz = Texto("NFSeWSChaveAutoriz");

  TEmpresaDFe Empresa;
  Empresa.AmbienteProducaoNFe = Texto("AmbienteProducaoNFe");
  Empresa.SiglaEstados = Texto("SiglaEstados");
  Empresa.NFeProxyHost = Texto("NFeProxyHost");
  Empresa.NFeProxyPort = Texto("NFeProxyPort");
  Empresa.NFeProxyUser = Texto("NFeProxyUser");
  Empresa.NFeProxyPass = Texto("NFeProxyPass");
  // The general DFe setup runs before the assignments below, so the time-out and the flags set
  // here have the last word over anything it put in the same settings.
  ConfiguraServicosDFe(Conf, Empresa);
  TWebServicesConf& W = Conf.WebServices();
  W.Visualizar = false;
  W.Salvar = false;
  W.AjustaAguardaConsultaRet = true;
  W.AtribuiTimeOut(TimeOutNFSe);

  // The certificate is the workstation's PFX file: without one nothing is sent.
  ConfiguraCertificadoDFe(NFSe, Texto("SenhaCertificadoDigital"), true, Relogio);
  NFSe.CarregaTabelaServicos();
  // The code is trimmed and read strictly: " 3550308 " gives 3550308, while an empty or
  // non-numeric text gives 0 instead of raising.
  Geral.AtribuiCodigoMunicipio(
      static_cast<int32_t>(TentaLeInteiroEstrito(Utf8::Apara(Texto("CodigoMunicipio"))).value_or(0)));
}

// Copies the invoice under the cdsNotas cursor, its nested rows and the company into one plain
// structure for PreencheRps. Although const, it moves the cursors of the nested datasets, which is
// why they are reached through const_cast. The caller positions cdsNotas and must have set
// FNumeroLote first.
TDadosRps TOperacoesNFSe::DadosRps() const {
  TDadosRps D;
  const TClientDataSet& N = cdsNotas;
  const auto T = [&N](const char* Campo) { return N.FieldByName(Campo).AsString(); };
  const auto V = [&N](const char* Campo) { return N.FieldByName(Campo).AsCurrency(); };
  TNotaRps& F = D.Nota;
  F.SituacaoTributariaISS = N.FieldByName("FK_SituacaoTributariaISS").AsInteger();
  F.ServicoNoMunicipio = SimNFSe(N, "ServicoNoMunicipio");
  F.CodigoRPS = T("CodigoRPS");
  F.SerieRPS = T("SerieRPS");
  F.DataEmissao = DataNFSe(N, "DataEmissao");
  F.DataEmissaoRPS = DataNFSe(N, "DataEmissaoRPS");
  F.DataReferencia = DataNFSe(N, "DataReferencia");
  F.ValorTotalDesconto = V("ValorTotalDesconto");
  F.ValorTotalImpostos = V("ValorTotalImpostos");
  F.ValorServico = V("ValorServico");
  F.PercentualIss = V("PercentualIss");
  F.ValorIss = V("ValorIss");
  F.ValorPisServico = V("ValorPisServico");
  F.ValorCofinsServico = V("ValorCofinsServico");
  F.ValorPisRetido = V("ValorPisRetido");
  F.ValorCofinsRetido = V("ValorCofinsRetido");
  F.ValorIrRetido = V("ValorIrRetido");
  F.ValorCSLL = V("ValorCSLL");
  F.ValorInss = V("ValorInss");
  F.TotalNotaSaida = V("TotalNotaSaida");
  F.PercentualInss = V("PercentualInss");
  F.PercentualIR = V("PercentualIR");
  F.PercentualCSLL = V("PercentualCSLL");
  F.RetemIss = SimNFSe(N, "RetemIss");
  F.CodigoServico = T("CodigoServico");
  F.CodigoTributacaoMunicipio = T("CodigoTributacaoMunicipio");
  F.PessoaJuridica = SimNFSe(N, "PessoaJuridica");
  F.Pais = N.FieldByName("FK_Paises").AsInteger();
  F.CNPJ = T("CNPJ");
  F.CPF = T("CPF");
  F.NomeCliente = T("NomeCliente");
  F.InscEstadual = T("InscEstadual");
  F.InscricaoCCM = T("InscricaoCCM");
  F.Telefone = T("Telefone");
  F.PedidoCliente = T("PedidoCliente");
  F.Endereco = T("Endereco");
  F.Numero = T("Numero");
  F.Complemento = T("Complemento");
  F.Bairro = T("Bairro");
  F.Cidade = T("Cidade");
  F.CEP = T("CEP");
  F.UF = T("UF");
  F.CodigoMunicipio = T("CodigoMunicipio");
  F.CodigoBacen = N.FieldByName("CodigoBacen").AsInteger();
  F.NomePais = T("NomePais");
  F.MensagemAdicional = T("MensagemAdicional");
  F.MensagemFiscal = T("MensagemFiscal");
  F.MensagemCalculada = T("MensagemCalculada");

  TKvClientDataSet& Itens = const_cast<TKvClientDataSet&>(cdsItensNF);
  // Starts from First because the nested cursor may have been left anywhere; an invoice without
  // items leaves the vector empty.
  for (Itens.First(); !Itens.Eof(); Itens.Next()) {
    const auto VI = [&Itens](const char* Campo) { return Itens.FieldByName(Campo).AsCurrency(); };
    TItemRps& I = D.Itens.emplace_back();
    I.Descricao = Itens.FieldByName("DescricaoProduto").AsString();
    I.Unidade = Itens.FieldByName("CodigoUnidade").AsString();
    I.Quantidade = VI("QuantidadeItem");
    I.ValorUnitario = VI("ValorUnitario");
    I.ValorTotal = VI("ValorTotal");
    I.DescontoProporcional = VI("DescontoProporcional");
    I.ValorIss = VI("ValorIss");
    I.BasePis = VI("BasePis");
    I.AliquotaPis = VI("AliquotaPis");
    I.ValorPis = VI("ValorPis");
    I.BaseCofins = VI("BaseCofins");
    I.AliquotaCofins = VI("AliquotaCofins");
    I.ValorCofins = VI("ValorCofins");
    I.TributadoInss = SimNFSe(Itens, "TributadoInss");
  }
  TKvClientDataSet& Parcelas = const_cast<TKvClientDataSet&>(cdsParcelas);
  for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) {
    TParcelaRps& P = D.Parcelas.emplace_back();
    P.QuantidadeParcelas = Parcelas.FieldByName("QuantidadeParcelas").AsInteger();
    P.Numero = Parcelas.FieldByName("NumeroDaParcela").AsInteger();
    P.Valor = Parcelas.FieldByName("ValorTotal").AsCurrency();
    P.Vencimento = DataNFSe(Parcelas, "DataVencimento");
    P.Baixa = DataNFSe(Parcelas, "DataBaixa");
  }
  // Instalments go out by due date. The sort is stable, so those due on the same day keep the
  // order in which the dataset gave them.
  std::stable_sort(D.Parcelas.begin(), D.Parcelas.end(),
                   [](const TParcelaRps& A, const TParcelaRps& B) { return A.Vencimento < B.Vencimento; });
  TKvClientDataSet& Emails = const_cast<TKvClientDataSet&>(cdsEmailsNFe);
  // Only the first address is used; with no e-mail rows D.Email stays as it was constructed.
  Emails.First();
  if (!Emails.Eof()) D.Email = Emails.FieldByName("EnderecoInternet").AsString();

  const TClientDataSet& C = cdsEmpresa;
  const auto TE = [&C](const char* Campo) { return C.FieldByName(Campo).AsString(); };
  TEmpresaRps& E = D.Empresa;
  E.CNPJ = TE("Cnpj");
  E.CCM = TE("CCM");
  E.Nome = TE("Nome");
  E.NomeReduz = TE("NomeReduz");
  E.CNAE = TE("CNAE");
  E.CodigoMunicipio = TE("CodigoMunicipio");
  E.SimplesNacional = SimNFSe(C, "SimplesNacional");
  const TField& Regime = C.FieldByName("FK_RegimeEspecialTributacao");
  // A null regime becomes -1, which keeps "not informed" distinct from a stored 0.
  E.RegimeEspecialTributacao = Regime.IsNull() ? -1 : Regime.AsInteger();
  E.Endereco = TE("Endereco");
  E.Numero = TE("Numero");
  E.Complemento = TE("Complemento");
  E.Bairro = TE("Bairro");
  E.Municipio = TE("Municipio");
  E.SiglaEstado = TE("SiglaEstados");
  E.CEP = TE("CEP");
  E.Telefone = TE("Telefone");
  E.Email = TE("Email");
  E.CodigoIbgeUF = C.FieldByName("CodigoIbgeUF").AsInteger();
  E.PedidoCompraNaNFe = SimNFSe(C, "PedidoCompraNaNFe");

  // The configuration is read through a non-const view of the form; nothing is changed in it here.
  TOperacoesNFSe& Eu = const_cast<TOperacoesNFSe&>(*this);
  D.Provedor = Eu.NFSe.Configuracoes().Geral().Provedor;
  D.Ambiente = Eu.NFSe.Configuracoes().WebServices().Ambiente;
  D.NumeroLote = FNumeroLote;
  return D;
}

// Rebuilds the component's invoice list from cdsNotas and returns false when there is nothing to
// send.
bool TOperacoesNFSe::CarregaNotas() {
  // Cleared before the empty check, so a false return never leaves invoices of an earlier load
  // behind.
  NFSe.NotasFiscais().Clear();
  if (cdsNotas.IsEmpty()) return false;
  // One number is drawn for the whole batch, after the empty check so that an empty load uses none
  // up, and before the loop because DadosRps copies it into each invoice.
  FNumeroLote = std::to_string(LeGenerator("G_LoteNFe"));
  NFSe.NotasFiscais().Transacao = true;
  for (cdsNotas.First(); !cdsNotas.Eof(); cdsNotas.Next())
    PreencheRps(DadosRps(), NFSe.NotasFiscais().AdicionaNota().NFSe);
  return true;
}

// Runs the whole sending. With no invoices it stops before anything is sent and the memo is left
// untouched, which AbreOperacoesNFSe relies on to skip the window.
void TOperacoesNFSe::TransmiteNFSe(TdfTipoEmissao FormaEmissao) {
  ConfiguraComponente(FormaEmissao);
  if (!CarregaNotas()) return;
  // The XML is generated for all loaded invoices before the batch is sent.
  NFSe.NotasFiscais().GeraXmlTodas();
  const bool Producao = cdsEmpresa.FieldByName("AmbienteProducaoNFe").AsString() == "S";
  // Only "S" in the company record selects the automatic mode; any other content, empty included,
  // makes a test sending. The choice is kept in a member because LinhasRetorno prints it.
  FModoEnvio = Producao ? TModoEnvioNFSe::envAutomatico : TModoEnvioNFSe::envTesteEnvio;
  NFSe.Emite(FNumeroLote, FModoEnvio, true);
  MostraRetorno();
  GravaNFSeEmitida();
}

// Builds the report from the responses the component kept: the sending first, then the queries
// made after it, then one block per invoice. It sends nothing itself.
std::vector<std::string> TOperacoesNFSe::LinhasRetorno() {
  std::vector<std::string> L;
  const TWebServices& W = NFSe.WebService();
  const TNFSeEmiteResponse& R = W.Emite;
  // The mode asked for: the provider answers in the one it chose.
  L.push_back("Método Executado: " + DescreveModoEnvioNFSe(FModoEnvio));
  L.insert(L.end(), {" ", "Parâmetros de Envio", "Numero do Lote: " + R.NumeroLote});
  L.insert(L.end(), {" ", "Parâmetros de Retorno", "Data de Envio : " + FormatDateTime("dd/mm/yyyy", R.Data),
                     "Numero do Prot: " + R.Protocolo, "Numero da Nota: " + R.NumeroNota,
                     "Link          : " + R.Link, "Código Verif. : " + R.CodigoVerificacao,
                     "Sucesso       : " + VerdadeNFSe(R.Sucesso)});
  EventosNFSe(L, R);
  // The batch is queried after an asynchronous sending only.
  if (NFSe.Configuracoes().Geral().ConsultaLoteAposEnvio && R.ModoEnvio == TModoEnvioNFSe::envLoteAssincrono &&
      (!R.Protocolo.empty() || !R.NumeroLote.empty())) {
    // The provider's own configuration tells which queries it supports, so a block is printed only
    // for those: one with both gets the situation first and the batch second.
    const TConfigGeral& Geral = NFSe.ProvedorSelecionado().PegaConfigGeral();
    if (Geral.ConsultaSitLote)
      ConsultaAposEnvioNFSe(L, TOperacaoNFSe::opConsultarSituacao, W.ConsultaSituacao, true);
    if (Geral.ConsultaLote) ConsultaAposEnvioNFSe(L, TOperacaoNFSe::opConsultarLote, W.ConsultaLoteRps, false);
  }
  const TConfiguracoesNFSe& Conf = NFSe.Configuracoes();
  for (size_t I = 0; I < NFSe.NotasFiscais().Count(); ++I) {
    const TNotaFiscal& Nota = NFSe.NotasFiscais().PegaItem(I);
    const TNFSe& N = Nota.NFSe;
    L.insert(L.end(), {" ", "NFS-e Numero....: " + N.Numero, "Cod. Verificacao: " + N.CodigoVerificacao,
                       "Prestador.......: " + N.Prestador.RazaoSocial, "Tomador.........: " + N.Tomador.RazaoSocial});
    if (N.SituacaoNfse == TStatusNFSe::snCancelado) L.push_back("A Nota encontra-se Cancelada.");
    // An invoice without a file name ends its block here, with no path and no line about saving.
    if (Nota.NomeArq.empty()) continue;
    // The folder and the name are joined as paths, so the separator is added when the folder lacks
    // one.
    L.push_back("Nome do arquivo.: " + (std::filesystem::path(Conf.Arquivos().PathNFSe) / Nota.NomeArq).string());
    L.push_back(Conf.Arquivos().Salvar ? "==> Xml da nota salvo na pasta e com o nome informado acima."
                                       : "==> Xml da nota não salvo em disco.");
  }
  return L;
}

void TOperacoesNFSe::MostraRetorno() {
  std::string Texto;
  for (const std::string& Linha : LinhasRetorno()) Texto += Linha + "\r";
  mmNFSe->SetText(Texto);
}

// Records the issued number, date and verification code on the invoice and marks it as issued.
// Without success, a summary or a usable number it returns before touching the dataset.
void TOperacoesNFSe::GravaNFSeEmitida() {
  const TNFSeEmiteResponse& R = NFSe.WebService().Emite;
  if (!R.Sucesso || R.Resumos.Count() == 0) return;
  // The last summary is the one recorded. The Count() test above also keeps this subtraction from
  // wrapping around at zero.
  const TNFSeResumoCollectionItem& Nota = R.Resumos.PegaItem(R.Resumos.Count() - 1);
  const std::string Numero = Utf8::Apara(Nota.NumeroNota);
  // The invoice's number column holds an integer.
  const std::optional<int64_t> Codigo = TentaLeInteiroEstrito(Numero);
  // Text that is not an integer, zero, negatives and values above 2147483647 are turned away
  // before the cast to int: "1520" passes, "15-A" does not.
  if (!Codigo || *Codigo <= 0 || *Codigo > std::numeric_limits<int32_t>::max()) return;
  cdsNotas.First();
  cdsNotas.Edit();
  cdsNotas.FieldByName("CodigoNota").SetAsInteger(static_cast<int>(*Codigo));
  // A date-time counts days with the time as the fraction, so floor keeps the day alone: 45000.75
  // becomes 45000. A zero date means none came back, and the stored issue date stays.
  if (Nota.Data != 0) cdsNotas.FieldByName("DataEmissao").SetAsDateTime(std::floor(Nota.Data));
  // At most the first eight characters are kept; a shorter or empty code passes unchanged.
  cdsNotas.FieldByName("CodigoVerificacaoNFS").SetAsString(Nota.CodigoVerificacao.substr(0, 8));
  cdsNotas.FieldByName("StatusNota").SetAsString("T");
  cdsNotas.FieldByName("NotaEmitida").SetAsString("S");
  cdsNotas.Post();
  // Post changes only the local dataset; this call sends the change to the server, and a refusal
  // is raised with the dataset's own error text.
  if (!cdsNotas.GravaComTransacao()) throw std::runtime_error(cdsNotas.UltimoErro());
}

// The form lives for this call alone. The caption is completed and the data opened only once Abre
// has succeeded, and the transmission runs before the window is seen. The last argument is not
// used.
void AbreOperacoesNFSe(TComponent* Dono, int Chave, TdfTipoEmissao FormaEmissao, bool) {
  const auto Form = std::make_unique<TOperacoesNFSe>(Dono);
  if (!Form->Abre(0)) return;
  Form->SetCaption(Form->Caption() + " - Transmissão de NFS-e");
  Form->AbreDados(Chave);
  Form->TransmiteNFSe(FormaEmissao);
  // An empty memo means no invoice was loaded, so there is nothing to show and the window is not
  // opened.
  if (!Form->mmNFSe->Text().empty()) ExibeModal(*Form);
}

// Ties the screen to its routine name, its single button and its two ways in: Fabrica only builds
// the form, while Abertura goes through AbreOperacoesNFSe and therefore transmits.
extern const DefinicaoTela OperacoesNFSe{
    .Classe = "TOperacoesNFSe",
    .Caption = "Operações NFS-e",
    .Rotina = "AbreOperacoesNFSe",
    .Argumentos = "nota",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Botoes = {{"BtnFechar", "Fechar"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TOperacoesNFSe(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // The first value is the invoice key, and an empty list gives key 0: {152} opens invoice
          // 152. This way in uses the normal emission type.
          AbreOperacoesNFSe(Dono, Valores.empty() ? 0 : Valores[0], teNormal, true);
          return 0;
        },
};
