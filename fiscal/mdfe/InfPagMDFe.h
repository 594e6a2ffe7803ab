#pragma once
// The payment group infPag of the road modal, shared by the manifest and
// by the payment events. Only the manifest's carries indAltoDesemp and the
// alerts on the length of its lists; an event reads the CNPJ or CPF even
// beside an idEstrangeiro.
#include <cstddef>
#include <string_view>

class TGerador;
class TLeitor;

namespace MDFe {

struct TinfPagCollectionItem;

// The alert of a list longer than Maximo (it is written in full all the same).
void AlertaOcorrencias(TGerador& Gerador, size_t Quantidade, size_t Maximo, std::string_view Id,
                       std::string_view Tag, std::string_view Descricao = "");

void GravaInfPag(TGerador& Gerador, const TinfPagCollectionItem& Pag, bool Manifesto);
// The infPag group extracted last at level Nivel of Leitor; its Comp,
// infPrazo and infBanc are extracted at level Nivel + 1.
void LeInfPag(TLeitor& Leitor, TinfPagCollectionItem& Pag, int Nivel, bool Manifesto);

}  // namespace MDFe
