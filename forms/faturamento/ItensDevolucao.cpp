/*
 * Keeps the mark and the quantity to return of each item in step inside the client dataset. Except
 * for marking all, the operations act on the current record, so the cursor chooses the item. Tecla
 * maps the grid's keys onto the other functions.
 */
#include "forms/faturamento/ItensDevolucao.h"

#include <string>
#include <vector>

#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/Decimal.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Controles.h"

namespace ItensDevolucao {

bool Marcado(const TKvClientDataSet& Itens) {
  // A closed or empty dataset counts as unmarked, tested before any field is read.
  return Itens.Active() && !Itens.IsEmpty() && Itens.FieldByName("CalcMarcado").AsString() == "X";
}

void Marca(TKvClientDataSet& Itens, bool Marcar) {
  if (!Itens.Active() || Itens.IsEmpty()) return;
  Itens.Edit();
  Itens.FieldByName("CalcMarcado").SetAsString(Marcar ? "X" : " ");
  Itens.FieldByName("CalcQtdeDevolver").SetAsBCD(Marcar ? Itens.FieldByName("QUANTIDADEITEM").AsBCD() : TDecimal());
  Itens.Post();
}

void MarcaTodos(TKvClientDataSet& Itens, bool Marcar) {
  if (!Itens.Active() || Itens.IsEmpty()) return;
  const int Linha = Itens.RecNo();
  // Only rows whose mark differs are touched, so an item of 10 already marked with 4 to return
  // keeps its 4.
  for (Itens.First(); !Itens.Eof(); Itens.Next())
    if (Marcado(Itens) != Marcar) Marca(Itens, Marcar);
  Itens.SetRecNo(Linha);
}

void AlteraQuantidade(TComponent* Dono, TKvClientDataSet& Itens, int Decimais) {
  if (!Marcado(Itens)) return;
  const auto Texto = [Decimais](double Valor) { return Utf8::Apara(Str(30, Decimais, false, Valor)); };
  // The third value is the ceiling, the fourth goes in as the current quantity and comes back as
  // the answer.
  std::vector<TValorRotina> Valores{std::string("QuantidadeItem"), Decimais,
                                    Texto(Itens.FieldByName("QUANTIDADEITEM").AsFloat()),
                                    Texto(Itens.FieldByName("CalcQtdeDevolver").AsFloat())};
  if (AbreRotinaNomeadaValores("AbreAlteraValor", Dono, Valores) == 0) return;
  Itens.Edit();
  // Text that can't be read as a number becomes 0, and the item stays marked.
  Itens.FieldByName("CalcQtdeDevolver")
      .SetAsFloat(static_cast<double>(TentaLeReal(std::get<std::string>(Valores.at(3))).value_or(0)));
  Itens.Post();
}

void Tecla(TComponent* Dono, TKvClientDataSet& Itens, int Decimais, bool Ativo, uint16_t& Key) {
  constexpr uint16_t Espaco = 32, Enter = 13;
  if (Key != Espaco && Key != Teclas::VK_ADD && Key != Teclas::VK_SUBTRACT && Key != Enter) return;
  const uint16_t Tecla = Key;
  // One of these keys is consumed even when Ativo is false.
  Key = 0;
  if (!Ativo) return;
  if (Tecla == Espaco)
    Marca(Itens, !Marcado(Itens));
  else if (Tecla == Enter)
    AlteraQuantidade(Dono, Itens, Decimais);
  else
    MarcaTodos(Itens, Tecla == Teclas::VK_ADD);
}

}  // namespace ItensDevolucao
