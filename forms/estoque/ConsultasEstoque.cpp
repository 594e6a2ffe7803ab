/*
 * Gives the stock queries their common pieces: the product family box, the period check, the
 * consolidation mark, the balance totals and the number formats. The totals take two steps: the
 * constructor of TSaldosPorEstoque adds the calculated field, and PoeTotais then creates the
 * aggregates and edits that use it.
 */
#include "forms/estoque/ConsultasEstoque.h"

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesData.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

TKvDbLookupComboBox* CaixaFamiliaProduto(TForm& Form, TDisposicao& Disposicao, const std::string& Vazio,
                                         const std::string& Lookup) {
  TKvDbLookupComboBox* Caixa = CaixaComDescricao(Form, Disposicao, "DBLCProduto", "Produto", Lookup, 120, Vazio);
  // A text that matches no product is tolerated, since FamiliaDaCaixa reads the text and not the
  // key.
  Caixa->RelacionamentoObrigatorio = false;
  Caixa->ConfirmaNaoRelacionamento = false;
  return Caixa;
}

std::string FamiliaDaCaixa(TKvDbLookupComboBox& Caixa) {
  const std::string Texto = Utf8::Apara(Caixa.LeText());
  // The code ends at the first space: " 1234 AZUL" gives "1234". Without a space find returns npos
  // and the whole text is kept; an empty box gives an empty code.
  return Texto.substr(0, Texto.find(' '));
}

void PreencheProdutoFamilia(TKvDbLookupComboBox& Caixa, int PkProduto) {
  // A key of 0 leaves the box as it was.
  if (PkProduto != 0) Caixa.AtribuiValorChave(TValor::Inteiro32(PkProduto));
}

bool ConfereDatasConsulta(TKvEditDate& Inicial, TKvEditDate& Final) {
  const TDateTime De = Inicial.LeValorData(), Ate = Final.LeValorData();
  // A missing date leaves that side open, and equal dates pass.
  if (De == DataNula() || Ate == DataNula() || Ate >= De) return true;
  Mensagem("Data Final menor que Data Inicial");
  if (Final.CanFocus()) Final.SetFocus();
  return false;
}

void MostraConsolidadoConsulta(TKvCheckBox& Caixa) {
  Caixa.SetVisible(KvAmbiente().PkGrupoEmpresas != 0);
  // A hidden box must not keep a mark the user can no longer see or remove.
  if (!Caixa.Visible()) Caixa.SetChecked(false);
}

std::string MarcadoConsulta(const TKvCheckBox& Caixa) { return Caixa.Visible() && Caixa.Checked() ? "S" : "N"; }

// The form and the data set are kept by reference and must outlive this object.
TSaldosPorEstoque::TSaldosPorEstoque(TForm& Form, TKvClientDataSet& Saldos) : FForm(Form), FSaldos(Saldos) {
  CriaCamposCalculados(
      Saldos,
      {{.Campo = "CalcSaldoEmpenho",
        .Tipo = TFieldType::ftBCD,
        .Tamanho = 6,
        .Calcula = [](const TClientDataSet& L) {
          // The committed quantity is the difference: 100 physical and 80 net give 20.
          return TValor::Decimal(L.FieldByName("NSALDOATUALFISICO").AsBCD() - L.FieldByName("NSALDOCOMEMPENHO").AsBCD());
        }}},
      {});
  const std::string Formato = FormatoQuantidadeConsulta();
  FDefinicoes = {{"SaldoFisicoTotal", "", "NSALDOATUALFISICO", "Saldo Físico", Formato},
                 {"SaldoEmpenhadoTotal", "", "CalcSaldoEmpenho", "Empenhado", Formato},
                 {"SaldoLiquidoTotal", "", "NSALDOCOMEMPENHO", "Saldo Líquido", Formato}};
}

void TSaldosPorEstoque::PoeTotais(TDisposicao& Disposicao) {
  Disposicao.Linha();
  // Call once per object, as the edits and aggregates take fixed names from FDefinicoes, such as
  // "EdSaldoFisicoTotal".
  for (const DefinicaoTotal& T : FDefinicoes) {
    auto* Edit = new TEdit(&FForm);
    Edit->SetName("Ed" + T.Nome);
    Edit->SetReadOnly(true);
    Edit->SetTabStop(false);
    Disposicao.Campo(T.Titulo, *Edit, 110);
    FSaldos.CriaAgregado(T.Nome, {TFuncaoAgregado::Soma, T.Campo, ""});
    FTotais.push_back(std::make_unique<TTotalGrade>(T, FSaldos, *Edit));
  }
}

std::string FormatoQuantidadeConsulta() { return FormatoDecimais(DecimaisQuantidadesLoja()); }
std::string FormatoValorConsulta() { return FormatoDecimais(DecimaisValoresLoja()); }
