#pragma once
// The sale prices of one table typed line by line: per product
// ("Lançamento Preço por produto") or per grid item ("Lançamento Preço por
// grade"), one screen whose differences are a row of data. The table, the
// date and the filters chosen, "&Pesquisa" reads the table's lines; lines
// are included, changed and deleted in memory through the toolbar and
// "&Confirma" applies them all in one server transaction.
#include <string>

#include "forms/comum/TelaGenerica.h"

class TKvDbLookupComboBox;
class TKvEditDate;

// What the twins differ in.
struct TLancamentoPrecoDados {
  const char* Form;          // LancamentoPrecoProduto
  const char* Barra;         // TBDProdutos
  const char* Sufixo;        // the toolbar's buttons' names end in it (BtnGravaProdutos)
  const char* CampoItem;     // FK_PRODUTOS
  const char* LookupFamilia; // the family's lookup
};

class TLancamentoPreco : public TTelaGenerica {
public:
  TLancamentoPreco(TComponent* Dono, const DefinicaoTela& Definicao, const TLancamentoPrecoDados& Dados);

  TPanel* PSelecao;
  TKvDbLookupComboBox *DbLCBTabelaPreco, *DbLCBFamiliaProduto, *DbLCBGrupoProduto, *DbLCBFornecedor, *DBLCBMarcas;
  TKvEditDate* EDDataAtualizacao;
  TButton *BtnPesquisa, *BtnConfirma, *BtnCancela;

  void Pesquisa();
  void Confirma();
  // Back to choosing: the lines closed, their changes dropped.
  void LimpaTela();
  // A new line without a key; the prices with the store's decimals.
  void LinhasAbertas();
  // The line's table, the typed date and "L".
  void NovaLinha();
  // The line's code and description from the product (grid item) chosen.
  void CopiaItem();
  // The product lookup's filters and the typed characters it waits for.
  void FiltraItens();
  // The lines' parameters from the selection.
  void ParametrosLinhas();

private:
  void CriaSelecao();
  void CriaBotoes();
  // Before the toolbar saves a changed line: its loaded date and kind kept
  // when neither its price nor its item changed.
  void GravaLinha();
  // The family's code up to its first blank; empty without a family.
  std::string Familia();
  void Selecionando(bool Sim);
  const TLancamentoPrecoDados& FDados;
  bool FLinhasAbertas = false;
};

void AbreLancamentoPrecoProduto(TComponent* Dono);
void AbreLancamentoPrecoGrade(TComponent* Dono);
