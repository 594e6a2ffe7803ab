// The invoice's operation ("Tipo de Nota") shown: the form's flags, the
// customer's label, the controls the operation's flags enable and the
// invoice a complementary one completes; left: the
// question before a change that drops the items, what the operation writes
// into the invoice and its title, the referenced documents and item edits
// of a return or an import, the sellers an entry, a return or an import
// takes off, and the price table of an operation priced at average cost;
// the columns of the operation the form reads, read once per generation.
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/Interacao.h"
#include "platform/interacao/LibMensagem.h"

namespace {

class TOperacaoNota {
public:
  explicit TOperacaoNota(TCadNotaFiscalSaida& Nota) : T(Nota) {}

  void Liga() {
    auto* Operacao = dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent("DbLCBOpNotaFiscal"));
    if (!Operacao) return;
    TWinControl* Edit = Operacao->Edit();
    Edit->OnEnter = [this, Anterior = Edit->OnEnter](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      AoEntrar = Campo("FK_OPNOTAFISCAL").AsInteger();
      DevolucaoAoEntrar = T.EhOperacaoDevolucao;
    };
    Edit->OnExit = [this, Anterior = Edit->OnExit](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      Sai();
    };
    const auto Mostrando = [this](TNotifyEvent& Evento) {
      Evento = [this, Anterior = Evento](TComponent* Sender) {
        if (Anterior) Anterior(Sender);
        Mostra();
      };
    };
    Mostrando(Operacao->OnAfterDisplayEdits);
    Mostrando(T.Barra().OnAfterModoEdicao);
    EncadeiaEvento(T.Barra().OnAfterModoEdicao, [this] { ObrigaVendedorUnico(); });
    LigaTipoCalculoIcms();
  }

private:
  TField& Campo(const char* Nome) { return T.DataSet().FieldByName(Nome); }
  std::string Coluna(const char* Nome) { return T.ColunaOperacao(Nome); }
  bool SaiParaBarra() {
    const TWinControl* Destino = T.ControleEntrando();
    return Destino && Destino->Parent() == &T.Barra();
  }

  // A changed calculation kind is written at once and the totals redistributed.
  void LigaTipoCalculoIcms() {
    auto* Tipo = dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent("DBLCBTipoCalculoIcms"));
    if (!Tipo) return;
    TEdit* Edit = Tipo->Edit();
    Edit->OnEnter = [Edit, this, Anterior = Edit->OnEnter](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      TipoCalculoAoEntrar = Edit->Text();
    };
    Edit->OnExit = [Tipo, Edit, this, Anterior = Edit->OnExit](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      if (!T.DataSet().EmEdicao() || SaiParaBarra() || Edit->Text() == TipoCalculoAoEntrar) return;
      TipoCalculoAoEntrar = Edit->Text();
      Tipo->AtualizaRegistro();
      if (const auto& Totaliza = RotinasNotaSaida().TotalizaNota) Totaliza(T, true, false, false);
    };
  }

  // The operation shown: by the user, by a routine or with the invoice.
  void Mostra() {
    if (!T.DataSet().Active()) return;
    if (T.DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger() != 0) {
      T.EhOperacaoDevolucao = T.FinalidadeOperacao() == 4;
      T.EhOperacaoImportacao = Coluna("OPERACAOIMPORTACAO") == "S";
      if (TLabel* Rotulo = RotuloCliente()) {
        Rotulo->SetCaption(T.ParteOperacao() == "C" ? "Cliente" : "Fornecedor");
        AbreEspacoAoRotulo(*Rotulo);
      }
    }
    if (!T.DataSet().EmEdicao()) return;
    HabilitaNotaOrigem();
    if (T.Barra().Modo() == 0) return;
    Habilita("SERVICONOMUNICIPIO", Coluna("RETEMISS") == "S");
    Habilita("PERCENTUALISS", Coluna("RETEMISS") == "S");
    Habilita("FRETESEGURODESPACESSBASEIPI", Coluna("CALCULAIPI") == "S");
    Habilita("FK_TIPOCALCULOICMS", Coluna("CALCULAICMS") == "S");
    const bool TotaisEditaveis = Coluna("RECALCULOAUTOMATICOIMPOSTOS") != "S";
    for (const char* Nome : {"TOTALMERCADORIAS", "VALORFRETE", "VALORSEGURO", "VALORDESPACESSORIA", "BASEICMS",
                             "TOTALICMS", "BASEICMSSUBSTTRIB", "VALORICMSSUBSTTRIB", "BASEIPI", "TOTALIPI",
                             "VALORSERVICO", "VALORISS", "TOTALNOTASAIDA"})
      HabilitaEdicao(T.ControleDoCampo(Nome), TotaisEditaveis);
    MostraFinanceiro();
  }
  // The invoice completed, chosen only for a complementary operation, its
  // series then required; any other empties it.
  void HabilitaNotaOrigem() {
    const bool Complementar = T.FinalidadeOperacao() == 2;
    for (const char* Nome : {"FK_SERIENFORIGEM", "FK_NFORGIGEMNFCOMPLEMNETAR"}) {
      Habilita(Nome, Complementar);
      if (!Complementar && !Campo(Nome).IsNull()) Campo(Nome).Clear();
    }
    if (TWinControl* Serie = T.ControleDoCampo("FK_SERIENFORIGEM"))
      if (TKovraProp* Kovra = KovraDe(*Serie)) Kovra->SetObrigatorio(Complementar);
  }
  // A label (sized to its caption) that a new caption made reach its control
  // pushes the control and what follows it on the row to the right, leaving
  // the layout's 4 pixels between them.
  static void AbreEspacoAoRotulo(TLabel& Rotulo) {
    const TWinControl* Controle = Rotulo.FocusControl();
    if (!Controle || !Rotulo.Parent()) return;
    const int Falta = Rotulo.Left() + Rotulo.Width() + 4 - Controle->Left();
    if (Falta <= 0) return;
    const int Inicio = Controle->Left();
    for (TControl* C : Rotulo.Parent()->Controls())
      if (C->Left() >= Inicio && C->Top() < Rotulo.Top() + Rotulo.Height() && C->Top() + C->Height() > Rotulo.Top())
        C->SetLeft(C->Left() + Falta);
  }
  // The label written beside the customer lookup.
  TLabel* RotuloCliente() {
    TWinControl* Cliente = T.ControleDoCampo("FK_ENTIDADES");
    if (!Cliente || !Cliente->Parent()) return nullptr;
    for (TControl* C : Cliente->Parent()->Controls())
      if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Cliente) return L;
    return nullptr;
  }
  void Habilita(const char* Nome, bool Habilitado) {
    if (TWinControl* C = T.ControleDoCampo(Nome)) C->SetEnabled(Habilitado);
  }
  // The title's tabs by whether the invoice generates one.
  void MostraFinanceiro() {
    const bool Gera = T.NotaGeraFinanceiro();
    if (!Gera) ApagaTodosRegistros(T.cdsTitulosReceber());
    for (const char* Aba : {"TSFinanceiro", "TSApropClassFinanceira", "TSApropCentroCusto", "TSApropAreas"})
      if (auto* Pagina = dynamic_cast<TWinControl*>(T.FindComponent(Aba)))
        Gera ? HabilitaControlesFilhos(Pagina) : DesabilitaControlesFilhos(Pagina);
    if (!Gera) return;
    for (const char* Barra : {"TbParcelasReceber", "TbApropriacaoClassFinanceira", "TbApropriacaoAreas",
                              "TbApropriacaoCentroCustos"})
      if (auto* Detalhe = dynamic_cast<TKvCustomToolBarDetalhe*>(T.FindComponent(Barra))) Detalhe->ModoConsulta();
    auto* Condicao = dynamic_cast<TKvDbLookupComboBox*>(T.ControleDaLinha("TitulosReceber", "FK_CONDICAOPAGAMENTO"));
    TWinControl* Parcelas = T.ControleDaLinha("TitulosReceber", "QUANTIDADEPARCELAS");
    TKvClientDataSet& Titulo = T.cdsTitulosReceber();
    const bool SemCondicao =
        !Titulo.Active() || Titulo.IsEmpty() || Titulo.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() == 0;
    if (Parcelas) Parcelas->SetEnabled(SemCondicao);
    if (const auto& Campos = RotinasNotaSaida().HabilitaCamposTitulo) Campos(T);
    if (Parcelas)
      if (TKovraProp* Kovra = KovraDe(*Parcelas)) Kovra->SetObrigatorio(Coluna("PARCELAMENTOOBRIGATORIO") == "S");
    if (Condicao) Condicao->AtualizaExibicao();
  }

  void Sai() {
    if (!T.DataSet().EmEdicao() || SaiParaBarra()) return;
    const bool Mudou = Campo("FK_OPNOTAFISCAL").AsInteger() != AoEntrar;
    if (Mudou && !ConfirmaMudanca()) return;
    const TRotinasNotaSaida& R = RotinasNotaSaida();
    T.EhOperacaoDevolucao = T.FinalidadeOperacao() == 4;
    T.EhOperacaoImportacao = Coluna("OPERACAOIMPORTACAO") == "S";
    const std::string Tipo = Coluna("TIPO");
    Campo("ENTRADASAIDA").SetAsString(Tipo);
    Campo("FK_FINALIDADEEMISSAONF").SetAsInteger(T.FinalidadeOperacao());
    RegrasCadNotaFiscalSaida::ObrigaValoresItem(T, T.FinalidadeOperacao());
    Campo("PERCENTUALISS").SetAsFloat(T.NumeroOperacao("PERCENTUALISS"));
    if (Mudou && R.RecarregaDadosProdutosItens) R.RecarregaDadosProdutosItens(T);
    AplicaDevolucaoImportacao();
    if (Mudou && T.EhOperacaoDevolucao && R.SelecionaItensDevolucao) R.SelecionaItensDevolucao(T);
    if (T.EhOperacaoDevolucao || T.EhOperacaoImportacao || Tipo == "E") TiraVendedores();
    else ObrigaVendedorUnico();
    TKvClientDataSet& Titulo = T.cdsTitulosReceber();
    if (Titulo.Active() && !Titulo.IsEmpty()) {
      T.EditaTituloReceber();
      Titulo.FieldByName("PAGARRECEBER").SetAsString(Tipo == "S" ? "R" : "P");
    }
    AoEntrar = Campo("FK_OPNOTAFISCAL").AsInteger();
    if (!Mudou) return;
    AplicaTabelaPreco();
    if (R.TotalizaNota) R.TotalizaNota(T, false, T.NotaGeraFinanceiro(), false);
  }

  // A return or an import: the referenced documents kept for purposes 2
  // and 4, else dropped and closed to typing; the item edits by the store
  // settings whatever the purpose. Any other: the edits by the purpose and
  // the customer editable.
  void AplicaDevolucaoImportacao() {
    const bool Especial = T.EhOperacaoDevolucao || T.EhOperacaoImportacao;
    if (Especial)
      if (TTelaGenerica::TDetalhe* Referencias = T.Detalhe("NFsRefManual"); Referencias && Referencias->Barra) {
        const int Finalidade = T.FinalidadeOperacao();
        if (Finalidade == 2 || Finalidade == 4) {
          Referencias->Barra->ModoConsulta();
        } else {
          Referencias->Barra->ModoSomenteLeitura();
          T.cdsNFsRefManual().ApagaTodos();
        }
      }
    T.ConfiguraEdicaoItem(Especial);
    if (!Especial) HabilitaEdicao(T.ControleDoCampo("FK_ENTIDADES"), true);
  }
  // Returns, imports and entries have no sellers: not required, their
  // controls disabled, their rows deleted.
  void TiraVendedores() {
    if (auto* Unico = dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent("DBLCVendedorUnico"))) {
      Unico->Kovra()->SetObrigatorio(false);
      Unico->SetEnabled(false);
    }
    if (TTelaGenerica::TDetalhe* Vendedores = T.Detalhe("Vendedores"); Vendedores && Vendedores->Grupo)
      DesabilitaControlesFilhos(Vendedores->Grupo);
    T.cdsVendedores().ApagaTodos();
    VendedoresTirados = true;
  }
  // Any other operation: the single seller required by the setting; the
  // sellers' controls an earlier operation disabled given back.
  void ObrigaVendedorUnico() {
    auto* Unico = dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent("DBLCVendedorUnico"));
    if (Unico)
      Unico->Kovra()->SetObrigatorio(!T.EhOperacaoDevolucao && !T.EhOperacaoImportacao &&
                                     CampoConfiguracaoLoja("VendedorObrigatorioPedidoNota").AsString() == "S");
    if (!VendedoresTirados) return;
    VendedoresTirados = false;
    if (Unico) Unico->SetEnabled(true);
    if (TTelaGenerica::TDetalhe* Vendedores = T.Detalhe("Vendedores"); Vendedores && Vendedores->Grupo) {
      HabilitaControlesFilhos(Vendedores->Grupo);
      if (Vendedores->Barra) Vendedores->Barra->ModoConsulta();
    }
  }

  // A return operation given or taken, or incoming items picked for a
  // return: the items go, after the question; false when refused. The
  // operation shown while typed has already set the form's flag, so the
  // flag compared is the one of the operation entered with.
  bool ConfirmaMudanca() {
    TKvClientDataSet* Entrada = T.DataSetPorNome("cdsItensNotasEntrada");
    const bool ComEntrada = Entrada && Entrada->Active() && !Entrada->IsEmpty();
    if ((T.FinalidadeOperacao() == 4) == DevolucaoAoEntrar && !ComEntrada) return true;
    if (Mensagem("Os Itens serão eliminados, deseja realmente alterar o Tipo de Nota ?", 3) != ResultadoModal::Sim) {
      Campo("FK_OPNOTAFISCAL").SetAsInteger(AoEntrar);
      T.MantemFoco();
      return false;
    }
    if (ComEntrada) Entrada->ApagaTodos();
    ApagaTodosRegistros(T.cdsItensNotaFiscalSaida);
    ApagaTodosRegistros(T.cdsTitulosReceber());
    Campo("FK_ENTIDADES").Clear();
    if (const auto& Totaliza = RotinasNotaSaida().TotalizaNota) Totaliza(T, false, false, false);
    return true;
  }

  void AplicaTabelaPreco() {
    auto* Tabela = dynamic_cast<TKvDbLookupComboBox*>(T.ControleDoCampo("FK_TABELAPRECOVENDA"));
    TField& Chave = Campo("FK_TABELAPRECOVENDA");
    const bool PrecoMedio = Coluna("PRECOMEDIOVALORUNITARIO") == "S";
    bool Reprecifica = false;
    if (PrecoMedio && Chave.AsInteger() != 0) {
      if (Tabela) {
        Tabela->ExibeMensagemSeVazio = true;
        Tabela->MensagemSeVazio = "Saída por Preço Médio";
      }
      Chave.Clear();
      Reprecifica = true;
    } else if (!PrecoMedio) {
      if (Tabela) Tabela->ExibeMensagemSeVazio = false;
      if (Chave.AsInteger() == 0) {
        const TValor DoCliente = Campo("FK_ENTIDADES").IsNull()
                                     ? TValor()
                                     : ValorCampoPorPk("ENTIDADES", "FK_TABELAPRECOVENDA", Campo("FK_ENTIDADES").AsInteger());
        const int Nova = !DoCliente.EhNulo() && DoCliente.ComoInteiro() != 0 ? static_cast<int>(DoCliente.ComoInteiro()) : LeTabelaPreco();
        if (Nova) Chave.SetAsInteger(Nova);
        Reprecifica = true;
      }
    }
    if (Tabela) Tabela->AtualizaExibicao();
    if (Reprecifica) T.RecalculaPrecosItens();
    HabilitaEdicao(Tabela, CampoConfiguracaoLoja("AlteraTabelaPrecoLcto").AsString() == "S" && !PrecoMedio &&
                               Chave.AsInteger() != 0);
  }

  TCadNotaFiscalSaida& T;
  int AoEntrar = 0;
  bool DevolucaoAoEntrar = false;
  bool VendedoresTirados = false;
  std::string TipoCalculoAoEntrar;
};

}  // namespace

void TCadNotaFiscalSaida::LigaOperacao() {
  auto Operacao = std::make_shared<TOperacaoNota>(*this);
  Operacao->Liga();
  FOperacao = Operacao;
}

namespace {

// The invoice's operation, the columns the form reads of it.
std::unique_ptr<TKvClientDataSet> OperacaoDaNota(int Operacao) {
  auto Q = ConsultaTela("Faturamento.OperacaoDaNota");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Operacao);
  Q->Abre();
  return Q;
}

}  // namespace

std::string TCadNotaFiscalSaida::ColunaOperacao(const std::string& Coluna) {
  const int Operacao = DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger();
  const auto Le = [Operacao, &Coluna] {
    auto Q = OperacaoDaNota(Operacao);
    return Q->IsEmpty() ? std::string() : Q->FieldByName(Coluna).AsString();
  };
  return FLeiturasGeracao ? FLeiturasGeracao->ColunasOperacao.Le({Operacao, Coluna}, Le) : Le();
}

double TCadNotaFiscalSaida::NumeroOperacao(const std::string& Coluna) {
  const int Operacao = DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger();
  const auto Le = [Operacao, &Coluna] {
    auto Q = OperacaoDaNota(Operacao);
    return Q->IsEmpty() ? 0.0 : Q->FieldByName(Coluna).AsFloat();
  };
  return FLeiturasGeracao ? FLeiturasGeracao->NumerosOperacao.Le({Operacao, Coluna}, Le) : Le();
}
