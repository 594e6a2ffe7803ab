/*
 * Spreads one document line's quantity over batches, editing the caller's rows through the toolbar
 * and dialog flow of the base class. Starting an insert or an edit first stores the total of the
 * other rows; choosing a batch then suggests a quantity, saving the row checks it, and confirming
 * requires nothing left over. Amounts are rounded to the configured decimals before they are
 * compared. The batch's stock balance matters only for exits, marked "S".
 */
#include "forms/produtos/ManLoteProduto.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TManLoteProduto, TManMovimentoProduto, )

namespace {

// A missing field or a null value counts as zero, so blank quantities can be summed and compared.
TDecimal Numero(const TField* F) { return F && !F->IsNull() ? F->AsBCD() : TDecimal(); }

// The quantities have six decimals at most.
TDecimal ValorDecimal(const TValor& V) {
  // Integers, reals and decimals are converted; a value of another type, null included, gives
  // zero.
  if (V.EhInteiro()) return TDecimal(V.ComoInteiro(), 0);
  if (V.Tipo() == TTipoValor::Real) return TDecimal::DeDuplo(V.ComoReal(), 6);
  if (V.Tipo() == TTipoValor::Decimal) return V.ComoDecimal();
  return TDecimal();
}

}  // namespace

TManLoteProduto::TManLoteProduto(TComponent* AOwner, bool Leitura, TKvClientDataSet& Lotes, long double Qtde,
                                 const std::string& EntradaSaida, int PkLinha, const std::string& CampoLigacao,
                                 int PkEstoque, int PkGradeProduto)
    : TManMovimentoProduto(AOwner, Lotes, Leitura),
      // Through its decimal text: the callers hand over a decimal of six places at most.
      Quantidade(TDecimal::DeReal(Qtde, 6)),
      Decimais(DecimaisQuantidadesLoja()),
      FEntradaSaida(EntradaSaida),
      FCampoLigacao(CampoLigacao),
      FPkLinha(PkLinha),
      FPkEstoque(PkEstoque),
      FPkGradeProduto(PkGradeProduto) {
  SetName("ManLoteProduto");
  SetCaption("Lotes do Produto");
  TDisposicao D(*PnlCampos, 90);
  DBLCLoteProduto = new TKvDbLookupComboBox(this);
  DBLCLoteProduto->SetName("DBLCLoteProduto");
  D.Campo("Lote", *DBLCLoteProduto, 160);
  ConfiguraLookup(*DBLCLoteProduto, ProcuraLookup("LotesDaGrade"));
  DBLCLoteProduto->KeyFieldAssociado = "VALIDADE";
  DBLCLoteProduto->ListField = "NUMERO;VALIDADE;SALDO;";
  DBLCLoteProduto->ListFieldDisplay = "Número;Validade;Saldo;";
  // The parameters are set just before the list is queried, limiting it to the current company and
  // to this line's product grid, stock and direction.
  DBLCLoteProduto->OnBeforeAtivaSelect = [this](TComponent*) {
    TParams& P = DBLCLoteProduto->Params;
    P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    P.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(FPkGradeProduto);
    P.ParamByName("FK_ESTOQUE").Value = TValor::Inteiro32(FPkEstoque);
    P.ParamByName("ENTRADASAIDA").Value = TValor::Texto(FEntradaSaida);
  };
  DBLCLoteProduto->AtribuiDataSource(&dsLinhas);
  DBLCLoteProduto->AtribuiDataField("FK_LOTEPRODUTO");
  DBLCLoteProduto->Kovra()->SetObrigatorio(true);
  DBLCLoteProduto->AtribuiBotaoAdicional(true);
  // The batch routine opens on the row's current batch, and the key it returns becomes the chosen
  // one.
  DBLCLoteProduto->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
    Chave = AbreRotinaNomeada("AbreCadLoteProduto", this, {ChaveLinha("FK_LOTEPRODUTO"), 0});
  };
  DBLCLoteProduto->OnExit = [this](TComponent*) { LoteEscolhido(); };
  KvToolBarDetalhe->SetCampoChave(DBLCLoteProduto);
  DBEQuantidade = new TKvDbEditNum(this);
  DBEQuantidade->SetName("DBEQuantidade");
  DBEQuantidade->AtribuiPicture(MontaMascaraValor(14, Decimais));
  DBEQuantidade->AtribuiDataSource(&dsLinhas);
  DBEQuantidade->AtribuiDataField("QUANTIDADE");
  DBEQuantidade->Kovra()->SetObrigatorio(true);
  D.Campo("Quantidade", *DBEQuantidade, 120);
  Monta(D);
  // Columns are added just for the fields that the caller's dataset has. This follows Monta, which
  // creates the grid.
  for (const auto& [Campo, Titulo, Largura] :
       {std::tuple{"NUMERO", "Lote", 180}, {"VALIDADE", "Validade", 100}, {"QUANTIDADE", "Quantidade", 120}})
    if (Linhas.FindField(Campo)) {
      TColumn* C = DBGLinhas->AdicionaColuna(Campo);
      C->Title = Titulo;
      C->Width = Largura;
    }
  KvToolBarDetalhe->OnAfterModoEdicao = [this](TComponent*) {
    // Remembers the batch the row starts with, so that leaving the field without changing it keeps
    // the quantity.
    FLoteAnterior = ChaveLinha("FK_LOTEPRODUTO");
    if (KvToolBarDetalhe->Modo() != 1) return;
    Linhas.FieldByName(FCampoLigacao).SetAsInteger(FPkLinha);
    // Proposes what is still missing: for a line of 10 with 4 in the other rows, the new row
    // starts with 6.
    Linhas.FieldByName("QUANTIDADE").SetAsBCD(Restante());
    Linhas.FieldByName("ENTRADASAIDA").SetAsString(FEntradaSaida);
    Linhas.FieldByName("FK_ESTOQUE").SetAsInteger(FPkEstoque);
    Linhas.FieldByName("ORDEMLANCAMENTO").SetAsInteger(1);
  };
}

// Rounding both sides keeps digits beyond the configured places from blocking the dialog: with
// three decimals, a line of 2.5004 and rows adding up to 2.5 both become 2.500, and nothing is
// left.
TDecimal TManLoteProduto::NasCasas(const TDecimal& Valor) const { return Valor.ComEscala(Decimais); }

// Records are numbered from 1, as RecNo is; SemAtual leaves out the one the cursor is on.
TDecimal TManLoteProduto::TotalLinhas(bool SemAtual) const {
  TDecimal Total;
  const int Atual = Linhas.RecNo();
  for (int I = 1; I <= Linhas.RecordCount(); ++I)
    if (!SemAtual || I != Atual) Linhas.LeRegistro(I, [&] { Total += Numero(Linhas.FindField("QUANTIDADE")); });
  return Total;
}

// While a row is edited its typed quantity is added to FOutros, which RecusaInclusao or
// AntesDeAlterar must have set beforehand. The result is negative when the rows exceed the line.
TDecimal TManLoteProduto::Restante() const {
  const TDecimal Total = KvToolBarDetalhe->EditandoItem() ? FOutros + Numero(Linhas.FindField("QUANTIDADE"))
                                                          : TotalLinhas(false);
  return NasCasas(Quantidade) - NasCasas(Total);
}

TDecimal TManLoteProduto::Saldo(int PkLote) const {
  auto Consulta = ConsultaTela("Produtos.SaldoLote");
  Consulta->Params.ParamByName("L").Value = TValor::Inteiro32(PkLote);
  Consulta->Params.ParamByName("E").Value = TValor::Inteiro32(FPkEstoque);
  Consulta->Abre();
  // No balance record for the batch in this stock means zero.
  TDecimal S = Consulta->IsEmpty() ? TDecimal() : Numero(Consulta->FindField("SALDO"));
  // A stored exit is already counted in the balance.
  const TField* Lote = Linhas.FindField("FK_LOTEPRODUTO");
  // For example, a stored exit of 3 that left a balance of 5 may be raised up to 8. A row inserted
  // in this session has no stored exit to give back, and another batch's balance never included
  // this one.
  if (Linhas.UpdateStatus() != TUpdateStatus::usInserted && Lote && Lote->OldValue().EhInteiro() &&
      Lote->OldValue().ComoInteiro() == PkLote)
    S += ValorDecimal(Linhas.FieldByName("QUANTIDADE").OldValue());
  return S;
}

void TManLoteProduto::LoteEscolhido() {
  if (!KvToolBarDetalhe->EditandoItem()) return;
  const int Lote = ChaveLinha("FK_LOTEPRODUTO");
  // No batch, or the same batch as before, keeps the quantity the user typed.
  if (Lote == 0 || Lote == FLoteAnterior) return;
  FLoteAnterior = Lote;
  for (const char* Campo : {"NUMERO", "VALIDADE"})
    if (TField* F = Linhas.FindField(Campo)) F->SetValue(ValorCampoPorPk("LOTEPRODUTO", Campo, Lote));
  // The row's own quantity is left out because it is about to be replaced.
  const TDecimal Livre = NasCasas(Quantidade) - NasCasas(FOutros);
  TDecimal Sugerida = Livre;
  if (FEntradaSaida == "S") {
    const TDecimal S = NasCasas(Saldo(Lote));
    // With 6 free and a batch balance of 2.5 the suggestion is 2.5; with a balance of 8 it is 6.
    // Without a positive balance it stays at the free quantity, and ConfereLinha decides when the
    // row is saved.
    if (S > TDecimal()) Sugerida = std::min(S, Livre);
  }
  Linhas.FieldByName("QUANTIDADE").SetAsBCD(Sugerida);
}

// Must run while the cursor is still on the row to be edited, since TotalLinhas skips the current
// record.
void TManLoteProduto::AntesDeAlterar() { FOutros = TotalLinhas(true); }

bool TManLoteProduto::RecusaInclusao() {
  // The new row does not exist yet, so the existing rows, the current one included, are the
  // others.
  FOutros = TotalLinhas(false);
  if (!Restante().EhZero()) return false;
  Mensagem("Total dos lotes é igual a quantidade do Lançamento.", 1);
  return true;
}

// The balance is queried for exits alone, and a quantity equal to it passes. The second check sees
// the row being saved, because Restante adds its typed quantity to the other rows.
bool TManLoteProduto::ConfereLinha() {
  const TDecimal Nova = NasCasas(Numero(Linhas.FindField("QUANTIDADE")));
  if (FEntradaSaida == "S" && Nova > NasCasas(Saldo(ChaveLinha("FK_LOTEPRODUTO")))) {
    Mensagem("Saldo do Lote insuficiente.", 1);
    return false;
  }
  if (Restante() < TDecimal()) {
    Mensagem("Quantidade Total do Lote maior que a quantidade do Lançamento.", 1);
    return false;
  }
  return true;
}

// Zero exactly: both a shortage and an excess keep the dialog from confirming.
bool TManLoteProduto::Completo() { return Restante().EhZero(); }

std::string TManLoteProduto::MensagemIncompleto() const {
  return "Total dos lotes diferente da quantidade do Lançamento.";
}

// The rows are edited in Lotes itself, so after true the caller finds the distribution there.
bool AbreManLoteProduto(TComponent* Dono, bool SomenteLeitura, TKvClientDataSet& Lotes, long double Quantidade,
                        const std::string& EntradaSaida, int PkLinha, const std::string& CampoLigacao, int PkEstoque,
                        int PkGradeProduto) {
  std::unique_ptr<TManLoteProduto> Form(new TManLoteProduto(Dono, SomenteLeitura, Lotes, Quantidade, EntradaSaida,
                                                            PkLinha, CampoLigacao, PkEstoque, PkGradeProduto));
  return ExibeModal(*Form) == mrOk;
}
