// The invoice form's "Gera Nota" menu and its "Duplica Nota".
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"

// Offers the ways of creating an invoice from existing data in a menu under the "Gera Nota"
// button. The menu is built on the first click and found again by name on later ones, so its items
// are not added twice. Some entries call the form's own methods, others go through registered
// routines or a named one. The entries that get back the key of a new invoice move the toolbar to
// it.
void TCadNotaFiscalSaida::BtnGeraNotaClick() {
  auto* Menu = dynamic_cast<TPopupMenu*>(FindComponent("pmGeraNota"));
  if (!Menu) {
    Menu = Cria<TPopupMenu>(*this, "pmGeraNota");
    AcrescentaItemMenu(*this, *Menu, "imDuplicaNota", "Duplica Nota", [this] { imDuplicaNotaClick(); });
    AcrescentaItemMenu(*this, *Menu, "imPedidoVenda", "Pedido de Venda", [this] {
      // Looked up at the moment of the click, so a routine registered after the menu was built
      // still works; an unset one does nothing.
      if (const TRotinasNotaSaida::TAcao& Gera = RotinasNotaSaida().GeraNotaDePedidos) Gera(*this);
    });
    AcrescentaItemMenu(*this, *Menu, "imPedidoFaseExterna", "Pedido de Fase Externa",
                       [this] { PedidodeFaseExterna1Click(); });
    AcrescentaItemMenu(*this, *Menu, "imArquivoXML", "Pelo Arquivo XML/TXT - NF-e", [this] {
      // A result of 0 means that no invoice was made, and the form stays on its record.
      if (const int Nota = AbreRotinaNomeada("AbreGeraNFSaidaPeloXML", this, {}); Nota != 0)
        Barra().VaiParaRegistro(Nota, true);
    });
    AcrescentaItemMenu(*this, *Menu, "imNotaEntrada", "Por Nota Fiscal de Entrada",
                       [this] { PorNotaFiscaldeEntrada1Click(); });
    AcrescentaItemMenu(*this, *Menu, "imInformacoesDevolucao", "Por Informações da Devolução",
                       [this] { imPorInformaecosDevolucaoClick(); });
    // The two rental entries differ only in the text passed on, which each handler keeps as its
    // own string.
    for (const auto& [Nome, Texto, Tipo] : {std::tuple{"imRemessaLocacao", "Remessa Locação", "REMESSA"},
                                            {"imRetornoLocacao", "Retorno Locação", "RETORNO"}})
      AcrescentaItemMenu(*this, *Menu, Nome, Texto, [this, Tipo = std::string(Tipo)] {
        if (const auto& Gera = RotinasNotaSaida().GeraNotaRemessaRetornoLocacao) Gera(*this, 0, Tipo);
      });
  }
  MostraMenuBotao(dynamic_cast<TControl*>(FindComponent("BtnGeraNota")), Menu);
}

void TCadNotaFiscalSaida::imDuplicaNotaClick() {
  // Without a current invoice there is nothing to copy.
  if (DataSet().IsEmpty()) return;
  // Done before the series and key are read, so that they come from the record as it is after the
  // update.
  Barra().AtualizaRegistroAtual();
  const std::vector<TValorRotina> Valores{DataSet().FieldByName("FK_SERIENOTA").AsInteger(),
                                          DataSet().FieldByName("PK").AsInteger()};
  if (const int Copia = AbreRotinaNomeada("AbreSelDuplicaNFSaida", this, Valores); Copia != 0)
    Barra().VaiParaRegistro(Copia, true);
}
