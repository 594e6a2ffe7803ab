#pragma once
// What the production order forms of one phase and of scheduled phases
// share: the items of the order (the schedule, postings and other costs
// under the phase named), their hooks, and the form's preparation (the
// quantity decimals, the quantity's and the phase status's checks on
// leaving them, and "Gera OP").
#include <vector>

#include "forms/comum/DefinicaoTela.h"

class TTelaGenerica;
class TWinControl;

inline constexpr const char* PictureQuantidadeOP = "999.999.999,999999";
DefinicaoBarra BarraOrdemProducao();
// The pages of the items; the phase form puts its phases before them.
std::vector<DefinicaoPagina> PaginasDaOrdemProducao();
// The grid view's.
std::vector<DefinicaoColuna> ColunasDaOrdemProducao();
// PorFase: the phase form's (repeated inputs accepted, repeated employees refused).
std::vector<DefinicaoDetalhe> DetalhesDaOrdemProducao(const char* MestreFase, bool PorFase);
std::vector<DefinicaoEvento> EventosDaOrdemProducao();
// A posting's stoppages, scrap, employees and residues (Paradas, Refugos,
// Funcionarios, Residuos), on the pages TabParadasRefugos and
// TabFuncionariosResiduos, held by the rows of Mestre.
std::vector<DefinicaoDetalhe> DetalhesDoApontamento(const char* Mestre, bool AceitaRepetidos);
// An employee's defaults, cost, checks and the posting's names.
std::vector<DefinicaoEvento> EventosDosFuncionarios();
// StatusFase: the control of the phase's status.
void PreparaOrdemProducao(TTelaGenerica& Tela, TWinControl* StatusFase, bool PorFase);
// "Gera OP" while browsing, with the form's insert right (the generators
// write orders); "Lança Qualidade" while browsing; the phase's buttons.
void HabilitaGeraOP(TTelaGenerica& Tela, bool Editando);
// "Baixa Insumos" while browsing a phase of status 1 to 3, "Apontamento" 2 to 4.
void HabilitaBotoesFase(TTelaGenerica& Tela);
// The posting of the current phase, refused unless it is in production or
// finished ("Produção não pode ser lançada.", ComStatus: with its status).
void ApontamentoDaFase(TTelaGenerica& Tela, bool ComStatus);
