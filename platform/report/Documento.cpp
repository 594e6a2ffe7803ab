/*
 * Moves page items about and answers a document's page count, sizes and title from shared,
 * read-only data. Copies of a document point at the same data, and page sizes are held in report
 * units and turned into millimetres on the way out.
 */
#include "platform/report/Documento.h"

#include "platform/report/Paginas.h"
#include "platform/report/Unidades.h"

namespace Rel {

void Desloca(TItem& Item, double Dx, double Dy) {
  std::visit(
      [&](auto& I) {
        using T = std::decay_t<decltype(I)>;
        if constexpr (std::is_same_v<T, TItemTexto> || std::is_same_v<T, TItemCaixa>) {
          I.Caixa.X += Dx;
          I.Caixa.Y += Dy;
        } else if constexpr (std::is_same_v<T, TItemLinha>) {
          I.X1 += Dx, I.X2 += Dx;
          I.Y1 += Dy, I.Y2 += Dy;
        } else if constexpr (std::is_same_v<T, TItemImagem>) {
          // Picture and clip frame move together, or another part of the picture would show.
          I.Destino.X += Dx, I.Recorte.X += Dx;
          I.Destino.Y += Dy, I.Recorte.Y += Dy;
        } else {
          for (auto& B : I.Barras) B.X += Dx, B.Y += Dy;
        }
      },
      Item);
}

// Starts from empty data rather than null, since the getters dereference FDados.
TDocumento::TDocumento() : FDados(std::make_shared<TDadosDocumento>()) {}
TDocumento::TDocumento(std::shared_ptr<const TDadosDocumento> Dados) : FDados(std::move(Dados)) {}

int TDocumento::QuantidadePaginas() const { return static_cast<int>(FDados->Paginas.size()); }
// at() throws std::out_of_range for a page that does not exist.
double TDocumento::LarguraPagina(int Indice) const { return MmDeUnidades(FDados->Paginas.at(Indice).Largura); }
double TDocumento::AlturaPagina(int Indice) const { return MmDeUnidades(FDados->Paginas.at(Indice).Altura); }
const std::string& TDocumento::Titulo() const { return FDados->Titulo; }

}  // namespace Rel
