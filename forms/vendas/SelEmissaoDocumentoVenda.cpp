/*
 * Prints or e-mails a range or a ready list of orders, quotations or return receipts through one
 * dialog, whose differences per kind sit in three constant TEmissaoDocumentoVenda records. The
 * constructor builds the controls from the record, Mostra presets them when the window appears,
 * and Imprime checks the input, has Chaves turn it into document keys and hands these to
 * ImprimeFormularios. A list given by the caller takes the place of the range throughout. For
 * e-mail, FEntidades, filled by Chaves, lets MesmaEntidade refuse documents of different
 * customers. ImprimeDireto takes the same path without showing the window.
 */
#include "forms/vendas/SelEmissaoDocumentoVenda.h"

#include <algorithm>
#include <memory>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/FuncoesImpressaoFormulario.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/vendas/EmissaoDocumento.h"

KV_DEFINE_CLASSE(TSelEmissaoDocumentoVenda, TForm, )
KV_DEFINE_CLASSE(TSelEmissaoPedidoVenda, TSelEmissaoDocumentoVenda, )
KV_DEFINE_CLASSE(TSelEmissaoOrcamento, TSelEmissaoDocumentoVenda, )
KV_DEFINE_CLASSE(TSelEmissaoComprovanteDevolucao, TSelEmissaoDocumentoVenda, )

namespace {

// The addresses of type 1 the select answers, each followed by ";".
std::string EnderecosDoSelect(const std::string& Nome, int Chave) {
  // Two rows give "first;second;" and no rows give an empty string. Repeated addresses are kept,
  // and a row with an empty address still adds its ";".
  auto Q = ConsultaTela(Nome);
  Q->Params.ParamByName("CHAVE").Value = TValor::Inteiro32(Chave);
  Q->Abre();
  std::string Enderecos;
  for (Q->First(); !Q->Eof(); Q->Next()) Enderecos += Q->FieldByName("ENDERECOINTERNET").AsString() + ";";
  return Enderecos;
}

std::string CopiaDosVendedoresDoPedido(int Pk, TClientDataSet&) {
  // The store switch governs the order's copies alone; the quotation's version below has no such
  // switch. The row is not needed, but both functions share one signature because the records hold
  // them in the same member.
  return CampoConfiguracaoLoja("CopiaVendedorEmailVendas").AsString() == "S" ? EmailsVendedores(Pk) : std::string();
}

std::string CopiaDoVendedorDoOrcamento(int, TClientDataSet& Linha) {
  // A quotation takes the one salesperson from the row chosen in the initial box, where an order
  // looks up its salespeople by the order's key.
  return EmailsVendedor(Linha.FieldByName("FK_VENDEDORES").AsInteger());
}

}  // namespace

std::string EmailsVendedores(int PkPedido) {
  return EnderecosDoSelect("Vendas.EmailsVendedoresDoPedido",
                           PkPedido);
}

std::string EmailsVendedor(int PkVendedor) {
  // No salesperson on the document: answered without a query.
  if (PkVendedor == 0) return {};
  return EnderecosDoSelect("Vendas.EmailsDoVendedor",
                           PkVendedor);
}

// The values are positional, so they must follow the member order of TEmissaoDocumentoVenda; a
// member added in the middle of that type shifts the values in all three records.
const TEmissaoDocumentoVenda EmissaoPedidoVenda{"TSelEmissaoPedidoVenda",
                                                "Emissão de Pedidos de Vendas",
                                                "Pedido Venda Inicial",
                                                "Pedido Venda Final",
                                                "Configuração do Pedido de Venda",
                                                "PedidosDuplicaveis",
                                                "NUMEROPEDIDOVENDA;DATAEMISSAO;CODIGO;NOME;",
                                                "Código Pedido;Emissão;Código Cliente;Cliente;",
                                                "dspPedSaidaSelecionados",
                                                5,
                                                4,
                                                LeConfigPedido,
                                                "Pedido de Venda ",
                                                true,
                                                CopiaDosVendedoresDoPedido,
                                                "BtnImprime",
                                                "BtnEMail",
                                                "BtnSair",
                                                0,
                                                0,
                                                "Os pedidos selecionados pertencem a clientes diferentes."};

const TEmissaoDocumentoVenda EmissaoOrcamento{"TSelEmissaoOrcamento",
                                              "Emissão de Orcamento",
                                              "Orcamento Inicial",
                                              "Orcamento Final",
                                              "Configuração de Orcamento",
                                              "OrcamentosEmissao",
                                              "CODIGO;DATAEMISSAO;CODIGOCLIENTE;NOME;",
                                              "Código Orçamento;Emissão;Código Cliente;Cliente;",
                                              "dspOrcamentosSelecionados",
                                              6,
                                              5,
                                              LeConfigOrcamento,
                                              "Orçamento ",
                                              true,
                                              CopiaDoVendedorDoOrcamento,
                                              "BBOk",
                                              "BtnEmail",
                                              "BBSair",
                                              0,
                                              0,
                                              "Os orçamentos selecionados pertencem a clientes diferentes."};

// The first nullptr means that no station configuration is preset, so Mostra and ImprimeDireto
// take 0 for it; the second means that EmailsDestinatario leaves the copy addresses empty.
const TEmissaoDocumentoVenda EmissaoComprovanteDevolucao{
    "TSelEmissaoComprovanteDevolucao",
    "Emissão de Comprovante de Devolução",
    "Comprovante de Devolução Inicial",
    "Comprovante de Devolução Final",
    "Configuração do Comprovante de Devolução",
    "DevolucoesEmissao",
    "CODIGO;DATA;NOME;",
    "Código Compr.Devol.;Emissão;Cliente;",
    "dspComprovDevolSelecionados",
    9,
    8,
    nullptr,
    "Comprovante de Devolução ",
    false,
    nullptr,
    "BBOk",
    "BtnEMail",
    "BBSair",
    0,
    0,
    "Os comprovantes selecionados pertencem a clientes diferentes."};

TSelEmissaoDocumentoVenda::TSelEmissaoDocumentoVenda(TComponent* AOwner, const TEmissaoDocumentoVenda& Tipo, int Pk,
                                                     const std::string& Lista, bool FechaAposImprimir)
    : TForm(AOwner), FTipo(Tipo), FPk(Pk), FLista(Lista), FFechaAposImprimir(FechaAposImprimir) {
  // The component name is the class name without its first letter: "TSelEmissaoPedidoVenda" gives
  // "SelEmissaoPedidoVenda".
  SetName(std::string(Tipo.Classe).substr(1));
  SetCaption(Tipo.Caption);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);
  ShCEmissao.ChildName = "DMImpressaoFormularios";
  if (TDMClient* Cliente = DMClient()) ShCEmissao.ParentConnection = &Cliente->SCGeralLoja;
  cdsSelecionados.RemoteServer = &ShCEmissao;
  cdsSelecionados.ProviderName = Tipo.Provedor;
  auto* Painel = CriaEm<TPanel>(*this, *this, "PnlSelecao");
  Painel->SetAlign(alClient);
  TDisposicao D(*Painel, 220);
  DbLCBCodigoInicial = CaixaDocumento("DbLCBCodigoInicial", Tipo.RotuloInicial, ECDocumentoInicial, D);
  DbLCBCodigoFinal = CaixaDocumento("DbLCBCodigoFinal", Tipo.RotuloFinal, ECDocumentoFinal, D);
  // These checkers work on the boxes, so both boxes must exist first. Imprime consults them before
  // it reads the typed numbers.
  FInicial = std::make_unique<TCodigoDigitado>(*DbLCBCodigoInicial, Tipo.RotuloInicial);
  FFinal = std::make_unique<TCodigoDigitado>(*DbLCBCodigoFinal, Tipo.RotuloFinal);
  CriaConfiguracao(D);
  if (Tipo.ComEmissaoETipoPagamento) {
    D.Linha();
    EDEmissaoInicial = EditData(*this, D, "EDEmissaoInicial", "Emissão Inicial");
    EDEmissaoFinal = EditData(*this, D, "EDEmissaoFinal", "Emissão Final");
    DbLCBTipoPagamento = CaixaComDescricao(*this, D, "DbLCBTipoPagamento", "Tipo de Pagamento",
                                           "TipoPagamentoContasReceber", 90, "Todos os Tipos de Pagamento");
    DbLCBCodigoInicial->AbreTabelaEofBof = atBof;
    DbLCBCodigoFinal->AbreTabelaEofBof = atEof;
  }
  CBEmiteSequencia = new TKvCheckBox(this);
  CBEmiteSequencia->SetName("CBEmiteSequencia");
  CBEmiteSequencia->SetCaption("Emite Sequencia de Formulários");
  CBEmiteSequencia->SetChecked(true);
  D.Linha().Campo("", *CBEmiteSequencia, 260);
  BtnImprime = Botao(*this, Tipo.BotaoImprime, "&Imprime", [this](TComponent*) { Imprime(false); });
  BtnEMail = Botao(*this, Tipo.BotaoEmail, "&e-mail", [this](TComponent*) { Imprime(true); });
  BtnSair = Botao(*this, Tipo.BotaoSair, "C&ancela", [this](TComponent*) { SetModalResult(mrCancel); });
  D.Linha().Campo("", *BtnImprime, 90);
  D.Campo("", *BtnEMail, 90);
  D.Campo("", *BtnSair, 90);
  SetClientHeight(D.Altura());
  // As wide as its widest row.
  int Direita = 0;
  // A control with Left 430 and Width 140 ends at 570, so the window grows to 578. If the furthest
  // one ended at 500, 508 would be less than the 560 set above and the width would stay. It has to
  // run after the last control is placed.
  for (const TControl* C : Painel->Controls()) Direita = std::max(Direita, C->Left() + C->Width());
  SetClientWidth(std::max(ClientWidth(), Direita + 8));
  // A list of keys leaves the range out of the printing and of the required check.
  if (!ChavesDaLista(FLista).empty())
    for (TKvDbLookupComboBox* Caixa : {DbLCBCodigoInicial, DbLCBCodigoFinal}) {
      Caixa->SetEnabled(false);
      Caixa->Kovra()->SetObrigatorio(false);
    }
  OnShow = [this](TComponent*) { Mostra(); };
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    // Clearing the key marks Escape as handled, so the focused control does not act on it too.
    Key = 0;
    SetModalResult(mrCancel);
  };
  SetActiveControl(DbLCBCodigoInicial);
  FinalizaCarga();
}

TKvDbLookupComboBox* TSelEmissaoDocumentoVenda::CaixaDocumento(const char* Nome, const char* Rotulo, TEdit*& Cliente,
                                                               TDisposicao& D) {
  auto* Caixa = new TKvDbLookupComboBox(this);
  Caixa->SetName(Nome);
  D.Linha().Campo(Rotulo, *Caixa, 90);
  // Skips the first six characters of Nome, so "DbLCBCodigoInicial" names the edit
  // "ECodigoInicial". Nome must therefore have at least six characters, and two boxes on one form
  // need names that still differ after the sixth.
  Cliente = Cria<TEdit>(*this, std::string("EC") + (Nome + 6));
  Cliente->SetReadOnly(true);
  Cliente->SetTabStop(false);
  D.Campo("", *Cliente, 300);
  Caixa->AtribuiEditAssociado(Cliente);
  ConfiguraLookup(*Caixa, ProcuraLookup(FTipo.LookupDocumentos));
  Caixa->OnClickBtnAdicional = nullptr;
  Caixa->AtribuiBotaoAdicional(true);
  Caixa->KeyFieldAssociado = "NOME";
  // Set after ConfiguraLookup so that this kind's columns and titles are the ones that stand; the
  // column lengths are emptied because they would belong to another set of columns.
  Caixa->ListField = FTipo.ColunasLista;
  Caixa->ListFieldDisplay = FTipo.TitulosColunas;
  Caixa->ListFieldLength.clear();
  Caixa->Kovra()->SetObrigatorio(true);
  return Caixa;
}

TConfiguracaoFormulario CriaConfiguracaoFormulario(TForm& Form, TDisposicao& D, const char* Rotulo,
                                                   const TFinalidadesFormulario& Finalidades) {
  TConfiguracaoFormulario R;
  auto* Caixa = new TKvDbLookupComboBox(&Form);
  R.Caixa = Caixa;
  Caixa->SetName("DbLCBConfiguracao");
  D.Linha().Campo(Rotulo, *Caixa, 90);
  R.Descricao = Cria<TEdit>(Form, "ECDescricaoConfiguracao");
  R.Descricao->SetReadOnly(true);
  R.Descricao->SetTabStop(false);
  D.Campo("", *R.Descricao, 300);
  Caixa->AtribuiEditAssociado(R.Descricao);
  // An alternative purpose of 0 means there is none, and the lookup with a single purpose
  // parameter is used. The other lookup needs both parameters, which can be filled only once
  // ConfiguraLookup has set it up.
  if (Finalidades.FinalidadeAlternativa == 0) {
    ConfiguraLookup(*Caixa, ProcuraLookup("ConfiguracaoFormulariosFinalidade"));
  } else {
    ConfiguraLookup(*Caixa, ProcuraLookup("ConfiguracaoFormulariosDuasFinalidades"));
    Caixa->Params.ParamByName("FK_FINALIDADEALTERNATIVA").Value = TValor::Inteiro32(Finalidades.FinalidadeAlternativa);
  }
  Caixa->Params.ParamByName("FK_FINALIDADEFORMULARIO").Value = TValor::Inteiro32(Finalidades.Finalidade);
  Caixa->AbreTabelaEofBof = atBof;
  auto* Grafico = new TKvCheckBox(&Form);
  R.Grafico = Grafico;
  Grafico->SetName("CBFormularioGrafico");
  Grafico->SetCaption("Formulário Gráfico");
  // Display only: the mark follows the chosen configuration and is not the user's to change.
  Grafico->SetEnabled(false);
  D.Campo("", *Grafico, 140);
  Caixa->OnAfterDisplayEdits = [Caixa, Grafico](TComponent*) {
    // The key is tested first so that GRAFICO is read only when a configuration is chosen; with
    // none the mark is cleared. The button below relies on this mark to pick the editor.
    Grafico->SetChecked(ChaveEscolhida(*Caixa) != 0 && Caixa->Dados().FieldByName("GRAFICO").AsString() == "S");
  };
  Caixa->AtribuiBotaoAdicional(true);
  // The layout editor of the configuration's kind, on it.
  Caixa->OnClickBtnAdicional = [&Form, Caixa, Grafico, Finalidades](TComponent*, int& Chave) {
    // Finalidades is captured by copy because CriaConfiguracao passes a temporary that is gone by
    // the time of the click. The controls are captured as pointers and the form by reference, so
    // the form must outlive the button.
    const char* Rotina = Grafico->Checked() ? "AbreCadConfigFormulariosGrafica" : "AbreCadConfiguracaoFormularios";
    const int Configuracao = ChaveEscolhida(*Caixa);
    // Decides which document type the editor opens with. If the alternative purpose is 7 and the
    // chosen configuration's purpose is also 7, TipoDocumentoAlternativo is passed; any other
    // purpose, no configuration or no alternative gives TipoDocumento.
    const bool Alternativa = Configuracao != 0 && Finalidades.FinalidadeAlternativa != 0 &&
                             Caixa->Dados().FieldByName("FK_FINALIDADEFORMULARIO").AsInteger() ==
                                 Finalidades.FinalidadeAlternativa;
    // Chave is a reference, so the routine's result goes back to the lookup as its key.
    Chave = AbreRotinaNomeada(
        Rotina, &Form, {Alternativa ? Finalidades.TipoDocumentoAlternativo : Finalidades.TipoDocumento, Configuracao});
  };
  return R;
}

void TSelEmissaoDocumentoVenda::CriaConfiguracao(TDisposicao& D) {
  const TConfiguracaoFormulario C = CriaConfiguracaoFormulario(
      *this, D, FTipo.RotuloConfiguracao,
      {FTipo.Finalidade, FTipo.TipoDocumento, FTipo.FinalidadeAlternativa, FTipo.TipoDocumentoAlternativo});
  DbLCBConfiguracao = C.Caixa;
  ECDescricaoConfiguracao = C.Descricao;
  CBFormularioGrafico = C.Grafico;
}

void TSelEmissaoDocumentoVenda::Mostra() {
  const int Estacao = FTipo.ConfiguracaoEstacao ? FTipo.ConfiguracaoEstacao() : 0;
  // A station value of 0 means none is set, and the box is left as it is.
  if (Estacao != 0) DbLCBConfiguracao->AtribuiValorChave(TValor::Inteiro32(Estacao));
  // Opened with neither a key nor a list, the dialog keeps the focus on the initial number.
  // Otherwise the documents are already known and the focus moves on to the configuration.
  if (FPk == 0 && FLista.empty()) return;
  PreSeleciona();
  FocusControl(DbLCBConfiguracao);
}

void TSelEmissaoDocumentoVenda::PreSeleciona() {
  for (TKvDbLookupComboBox* Caixa : {DbLCBCodigoInicial, DbLCBCodigoFinal})
    Caixa->AtribuiValorChave(TValor::Inteiro32(FPk));
}

std::string TSelEmissaoDocumentoVenda::TextoNumero(TKvDbLookupComboBox& Caixa) { return Utf8::Apara(Caixa.LeText()); }

std::vector<std::string> TSelEmissaoDocumentoVenda::Chaves() {
  // The range and its filters are not read at all in this case, and FEntidades is left untouched,
  // which is why Imprime skips the customer comparison for a list.
  if (!FLista.empty()) return ChavesDaLista(FLista);
  TKvClientDataSet& S = cdsSelecionados;
  S.Close();
  S.FetchParams();
  S.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  // The range goes by the number shown in the box, not by the lookup's key. Text " 15 " is trimmed
  // and sent as 15; empty or unreadable text is sent as 0.
  S.Params.ParamByName("CODIGOINICIAL").Value =
      TValor::Inteiro32(static_cast<int>(TentaLeInteiro64(TextoNumero(*DbLCBCodigoInicial)).value_or(0)));
  S.Params.ParamByName("CODIGOFINAL").Value =
      TValor::Inteiro32(static_cast<int>(TentaLeInteiro64(TextoNumero(*DbLCBCodigoFinal)).value_or(0)));
  // The two dates and the payment type box are created under this same flag, so they may be
  // touched only here.
  if (FTipo.ComEmissaoETipoPagamento) {
    S.Params.ParamByName("DEMISSAINICIAL").Value = TValor::Data(EDEmissaoInicial->LeValorData());
    S.Params.ParamByName("DEMISSAOFINAL").Value = TValor::Data(EDEmissaoFinal->LeValorData());
    S.Params.ParamByName("IFK_TIPOPAGTO").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBTipoPagamento));
  }
  S.Abre();
  std::vector<std::string> Lista;
  // Emptied on each run, or customers from an earlier range would still count in MesmaEntidade.
  FEntidades.clear();
  // Optional column: a provider without it leaves FEntidades empty, and the comparison of
  // customers then passes.
  const TField* Entidade = S.FindField("PKENTIDADE");
  for (S.First(); !S.Eof(); S.Next()) {
    Lista.push_back(S.FieldByName("PK").AsString());
    if (Entidade) FEntidades.push_back(Entidade->AsInteger());
  }
  S.Close();
  return Lista;
}

bool TSelEmissaoDocumentoVenda::MesmaEntidade() {
  // The customer of the initial document is the reference. With 12 there, rows 12 and 12 pass
  // while 12 and 30 fail. With no document chosen in the initial box the reference is 0, so a row
  // with a real customer fails. An empty range passes.
  const int Primeira =
      ChaveEscolhida(*DbLCBCodigoInicial) != 0 ? DbLCBCodigoInicial->Dados().FieldByName("PKENTIDADE").AsInteger() : 0;
  return std::all_of(FEntidades.begin(), FEntidades.end(), [Primeira](int E) { return E == Primeira; });
}

std::string TSelEmissaoDocumentoVenda::Titulo() {
  return TituloEmissao(FTipo.Prefixo, TextoNumero(*DbLCBCodigoInicial), TextoNumero(*DbLCBCodigoFinal));
}

void TSelEmissaoDocumentoVenda::Imprime(bool PorEmail) {
  // With a list the number boxes are disabled, so what they hold is not checked.
  if (FLista.empty() && (!FInicial->Valido() || !FFinal->Valido())) return;
  if (!ValidaCamposObrigatorios(*this)) return;
  // Must come before MesmaEntidade, which compares the customers this call collects.
  const std::vector<std::string> Lista = Chaves();
  if (PorEmail && FTipo.MensagemEntidadesDiferentes && FLista.empty() && !MesmaEntidade()) {
    Mensagem(FTipo.MensagemEntidadesDiferentes, 1);
    return;
  }
  const int Configuracao = ChaveEscolhida(*DbLCBConfiguracao);
  // The number of copies belongs to the configuration's row, which is read only when one is
  // chosen; otherwise 0 is passed on.
  const int Copias = Configuracao ? DbLCBConfiguracao->Dados().FieldByName("NUMERODEVIAS").AsInteger() : 0;
  ImprimeFormularios(this, Titulo(), Lista, Configuracao, static_cast<std::uint16_t>(Copias),
                     CBEmiteSequencia->Checked(), false, true,
                     [this](std::string& Para, std::string& Copia, std::string&) { EmailsDestinatario(Para, Copia); },
                     PorEmail, false);
  // Reached after printing and after e-mail alike; the early returns above leave the dialog open
  // for a correction.
  if (FFechaAposImprimir) SetModalResult(mrOk);
}

void TSelEmissaoDocumentoVenda::EmailsDestinatario(std::string& Destinatarios, std::string& Copias) {
  TClientDataSet& Linha = DbLCBCodigoInicial->Dados();
  const bool TemLinha = ChaveEscolhida(*DbLCBCodigoInicial) != 0;
  // Both keys come from the initial document's row and stay 0 when no row is chosen. The contact
  // is read only for kinds whose record says they have one, as the column may not exist in the
  // others.
  const int Entidade = TemLinha ? Linha.FieldByName("PKENTIDADE").AsInteger() : 0;
  const int Contato = TemLinha && FTipo.ComContato ? Linha.FieldByName("PKCONTATO").AsInteger() : 0;
  // The third value is the answer slot: it goes in as an empty string and the routine writes the
  // chosen addresses there. It must still hold a string afterwards, because std::get throws when
  // it holds another type.
  std::vector<TValorRotina> Valores{Entidade, Contato, std::string()};
  AbreRotinaNomeadaValores("AbreSelEmailEntidade", this, Valores);
  Destinatarios = std::get<std::string>(Valores[2]);
  Copias = FTipo.EnderecosCopia && TemLinha ? FTipo.EnderecosCopia(Linha.FieldByName("PK").AsInteger(), Linha) : "";
}

void TSelEmissaoDocumentoVenda::ImprimeDireto() {
  // OnShow never fires here because the window is not shown, so the presets made in Mostra are
  // repeated. The configuration table is dealt with first, before the station's key is assigned to
  // its box.
  DbLCBConfiguracao->ReabreSeAbreTabela();
  const int Estacao = FTipo.ConfiguracaoEstacao ? FTipo.ConfiguracaoEstacao() : 0;
  if (Estacao != 0) DbLCBConfiguracao->AtribuiValorChave(TValor::Inteiro32(Estacao));
  if (FPk != 0) PreSeleciona();
  // The checks in Imprime still apply: a required field left empty ends the call without printing.
  Imprime(false);
}

namespace {

template <class TDialogo>
void AbreEmissao(TComponent* Dono, int Pk, const std::string& Lista, bool FechaAposImprimir, bool ImprimeDireto) {
  // The dialog lives for this call only, and is destroyed on return whether it was shown or
  // printed directly.
  std::unique_ptr<TDialogo> Form(new TDialogo(Dono, Pk, Lista, FechaAposImprimir));
  if (ImprimeDireto)
    Form->ImprimeDireto();
  else
    ExibeModal(*Form);
}

}  // namespace

void AbreSelEmissaoPedidoVenda(TComponent* Dono, int Pk, const std::string& Lista, bool FechaAposImprimir,
                               bool ImprimeDireto) {
  // Orders alone let the caller choose direct printing; the two functions below pass false and so
  // show the dialog each time.
  AbreEmissao<TSelEmissaoPedidoVenda>(Dono, Pk, Lista, FechaAposImprimir, ImprimeDireto);
}

void AbreSelEmissaoOrcamento(TComponent* Dono, int Pk, const std::string& Lista, bool FechaAposImprimir) {
  AbreEmissao<TSelEmissaoOrcamento>(Dono, Pk, Lista, FechaAposImprimir, false);
}

void AbreSelEmissaoComprovanteDevolucao(TComponent* Dono, int Pk, const std::string& Lista, bool FechaAposImprimir) {
  AbreEmissao<TSelEmissaoComprovanteDevolucao>(Dono, Pk, Lista, FechaAposImprimir, false);
}
