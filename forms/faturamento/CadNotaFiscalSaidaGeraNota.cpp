// The invoice form's "Gera Nota" menu and its "Duplica Nota".
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"

void TCadNotaFiscalSaida::BtnGeraNotaClick() {
  auto* Menu = dynamic_cast<TPopupMenu*>(FindComponent("pmGeraNota"));
  if (!Menu) {
    Menu = Cria<TPopupMenu>(*this, "pmGeraNota");
    AcrescentaItemMenu(*this, *Menu, "imDuplicaNota", "Duplica Nota", [this] { imDuplicaNotaClick(); });
    AcrescentaItemMenu(*this, *Menu, "imPedidoVenda", "Pedido de Venda", [this] {
      if (const TRotinasNotaSaida::TAcao& Gera = RotinasNotaSaida().GeraNotaDePedidos) Gera(*this);
    });
  }
  MostraMenuBotao(dynamic_cast<TControl*>(FindComponent("BtnGeraNota")), Menu);
}

void TCadNotaFiscalSaida::imDuplicaNotaClick() {
  if (DataSet().IsEmpty()) return;
  Barra().AtualizaRegistroAtual();
  const std::vector<TValorRotina> Valores{DataSet().FieldByName("FK_SERIENOTA").AsInteger(),
                                          DataSet().FieldByName("PK").AsInteger()};
  if (const int Copia = AbreRotinaNomeada("AbreSelDuplicaNFSaida", this, Valores); Copia != 0)
    Barra().VaiParaRegistro(Copia, true);
}
