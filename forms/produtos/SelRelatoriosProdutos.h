#pragma once
// The print selections of the product and tax tables: an initial and a
// final record of the table, the layout of the report selection ("Configuração",
// the layouts the user may use) and "&Imprime", which hands the layout, the
// title and the parameter lines to the report generator.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

class TKvDbLookupComboBox;
struct DefinicaoSelRelatorio;

class TSelRelatorioProdutos : public TForm {
public:
  TSelRelatorioProdutos(TComponent* Dono, const DefinicaoSelRelatorio& Definicao);

  const TClasse& Classe() const override { return FClasse; }

  TKvDbLookupComboBox* DBLCInicial;
  TKvDbLookupComboBox* DBLCFinal;
  TKvDbLookupComboBox* DBLCConfiguracao;
  // The operations' "Entradas", "Saidas" and "Inventário"; null elsewhere.
  TCheckBox* CKEntradas = nullptr;
  TCheckBox* CKSaidas = nullptr;
  TCheckBox* CKInventario = nullptr;
  TButton* BtnImprime;
  TButton* BtnCancela;
  // Where "&Imprime" hands the layout; the report generator by default.
  std::function<void(TComponent* Dono, int PkLayout, const std::string& Titulo,
                     const std::vector<std::string>& Parametros)>
      Imprime;

  void ImprimeSelecao();

private:
  const DefinicaoSelRelatorio& FDefinicao;
  TClasse FClasse;
};

// The selection of that open routine (those below), built but not shown;
// null for another name.
TSelRelatorioProdutos* CriaSelRelatorioProdutos(const std::string& Rotina, TComponent* Dono);
void AbreSelRelClassificacaoFiscalIpi(TComponent* Dono);
void AbreSelRelatorioNaturezasFiscais(TComponent* Dono);
void AbreSelRelatorioMensagemPadrao(TComponent* Dono);
void AbreSelRelatorioEstoque(TComponent* Dono);
void AbreSelRelatorioOperacaoFisica(TComponent* Dono);
void AbreSelRelatorioGrupoProdutos(TComponent* Dono);
void AbreSelRelatorioTiposGrades(TComponent* Dono);
void AbreSelRelatorioTabelasPrecos(TComponent* Dono);
void AbreSelRelatorioUnidadeMedida(TComponent* Dono);
