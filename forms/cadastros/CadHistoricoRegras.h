#pragma once
// The history text's behaviour: the lookups the company's settings allow,
// the refused classifications, the codes and descriptions copied from the
// choices, the area and cost centre that exclude their apportionments, and
// the accounting account kept as the nested row of type 1 of the current
// company.

class TKvClientDataSet;
class TTelaGenerica;

namespace RegrasHistorico {

// The settings that offer the classification and the apportionments.
void AplicaConfiguracao(TTelaGenerica& Tela);
// A group title is refused as the classification, the focus kept.
void ConfereClassificacao(TTelaGenerica& Tela);
// While editing, the chosen row's code and description into the record.
void CopiaClassificacao(TTelaGenerica& Tela);
void CopiaRateioAreas(TTelaGenerica& Tela);
void CopiaRateioCentroCusto(TTelaGenerica& Tela);
// While editing, an area empties and locks the area apportionment, and a
// cost centre the cost-centre apportionment; none unlocks it.
void AplicaArea(TTelaGenerica& Tela);
void AplicaCentroCusto(TTelaGenerica& Tela);
// Entering edit mode: the settings, the area's and the cost centre's rules.
void ModoEdicao(TTelaGenerica& Tela);
// The account of the nested row of type 1 of the current company in the
// account's edit.
void MostraConta(TTelaGenerica& Tela, TKvClientDataSet& Contas);
// Before the save's post: the account typed edits that row (created when
// missing); an empty one deletes it.
void GravaConta(TTelaGenerica& Tela, TKvClientDataSet& Contas);
// The area's search button chooses from the tree of the company's areas.
void LigaPesquisaArea(TTelaGenerica& Tela);

}  // namespace RegrasHistorico
