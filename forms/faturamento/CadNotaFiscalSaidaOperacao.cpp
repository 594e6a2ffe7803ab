// The invoice's operation ("Tipo de Nota") left: the question before a
// change that drops the items, what the operation writes into the invoice
// and its title, the sellers an entry or a return takes off, and the price
// table of an operation priced at average cost.
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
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
    };
    Edit->OnExit = [this, Anterior = Edit->OnExit](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      Sai();
    };
  }

private:
  TField& Campo(const char* Nome) { return T.DataSet().FieldByName(Nome); }
  std::string Coluna(const char* Nome) { return T.ColunaOperacao(Nome); }
  bool SaiParaBarra() {
    const TWinControl* Destino = T.ControleEntrando();
    return Destino && Destino->Parent() == &T.Barra();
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
    Campo("PERCENTUALISS").SetAsFloat(T.NumeroOperacao("PERCENTUALISS"));
    if (Mudou && R.RecarregaDadosProdutosItens) R.RecarregaDadosProdutosItens(T);
    if (T.EhOperacaoDevolucao || T.EhOperacaoImportacao || Tipo == "E") T.cdsVendedores().ApagaTodos();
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

  // A return operation given or taken, or incoming items picked for a
  // return: the items go, after the question; false when refused.
  bool ConfirmaMudanca() {
    TKvClientDataSet* Entrada = T.DataSetPorNome("cdsItensNotasEntrada");
    const bool ComEntrada = Entrada && Entrada->Active() && !Entrada->IsEmpty();
    if ((T.FinalidadeOperacao() == 4) == T.EhOperacaoDevolucao && !ComEntrada) return true;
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
    if (PrecoMedio && Chave.AsInteger() != 0) {
      if (Tabela) {
        Tabela->ExibeMensagemSeVazio = true;
        Tabela->MensagemSeVazio = "Saída por Preço Médio";
      }
      Chave.Clear();
    } else if (!PrecoMedio) {
      if (Tabela) Tabela->ExibeMensagemSeVazio = false;
      if (Chave.AsInteger() == 0) {
        const TValor DoCliente = Campo("FK_ENTIDADES").IsNull()
                                     ? TValor()
                                     : ValorCampoPorPk("ENTIDADES", "FK_TABELAPRECOVENDA", Campo("FK_ENTIDADES").AsInteger());
        const int Nova = !DoCliente.EhNulo() && DoCliente.ComoInteiro() != 0 ? static_cast<int>(DoCliente.ComoInteiro()) : LeTabelaPreco();
        if (Nova) Chave.SetAsInteger(Nova);
      }
    }
    if (Tabela) Tabela->AtualizaExibicao();
    HabilitaEdicao(Tabela, CampoConfiguracaoLoja("AlteraTabelaPrecoLcto").AsString() == "S" && !PrecoMedio &&
                               Chave.AsInteger() != 0);
  }

  TCadNotaFiscalSaida& T;
  int AoEntrar = 0;
};

}  // namespace

void TCadNotaFiscalSaida::LigaOperacao() {
  auto Operacao = std::make_shared<TOperacaoNota>(*this);
  Operacao->Liga();
  FOperacao = Operacao;
}
