#pragma once
// The text form layout editor (CadConfiguracaoFormularios.cpp): the screen of
// its definition with the document kind it edits; the graphic editor
// (CadConfigFormulariosGrafica.h) shares its datasets, toolbars and rules.
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/cadastros/SeletorTipoCampo.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"

class TComponent;
class TKvDbLookupComboBox;

class TCadConfiguracaoFormularios : public TTelaGenerica {
public:
  explicit TCadConfiguracaoFormularios(TComponent* Dono);
  ~TCadConfiguracaoFormularios() override;
  // The document kind (0 to 13): its layouts carry the kind + 1, its title
  // completes the caption and the invoice kind (3) shows its own group.
  virtual void AtribuiTipo(int Tipo);
  int Tipo() const { return FTipo; }
  // The layouts edited: "S" graphic, "N" text.
  virtual const char* Grafico() const { return "N"; }
  // The area kind shown when its lookup was entered; 0 none.
  int TipoLoopAnterior() const { return FTipoLoopAnterior; }
  // The copy of a layout into a company, answering the copy's key.
  TKvClientDataSet cdsCopiaConfigFormularios;

  // " Tipo Campo: ": what a field prints, a catalogue field, a user-defined
  // field (both on the page of the source and its data type) or a fixed text.
  enum TTipoCampoFormulario { tcCampo, tcCampoMD, tcTextoFixo };
  TSeletorTipoCampo& SeletorTipoCampo() { return *FSeletor; }
  TTipoCampoFormulario TipoCampo() const { return static_cast<TTipoCampoFormulario>(FSeletor->Tipo()); }
  // The kind chosen while a field is edited: leaving a field with data for
  // the fixed text, or a fixed text for a field, is asked first; on "Não"
  // the kind the field's data shows stays.
  void MudaTipoCampo(TTipoCampoFormulario Novo);
  // The data-type page of the type (1 "Caracter", 2 "Numerico", 3 "Data";
  // none for others); while the field is edited, the other types' settings
  // are cleared.
  void AtivaAbaTipo(int Tipo);
  // "Posição: " with the printed column of the fixed text's caret.
  TLabel* LbPosicao;

protected:
  // The layouts' datasets and toolbars built from the definition given.
  TCadConfiguracaoFormularios(TComponent* Dono, const DefinicaoTela& Definicao);
  int FTipo = 0;
  // The format of a field whose source is removed back to its defaults.
  virtual void RestauraFormato();

private:
  void MostraTipoCampo(TTipoCampoFormulario Tipo);
  // The kind its values reveal: a fixed text, else a user-defined field, else a catalogue field.
  TTipoCampoFormulario TipoDoCampo() const;
  void MostraCampoAtual();
  void MostraPosicao();
  TKvDbLookupComboBox& LookupFonte(const char* Campo);
  void LigaFontes();
  // The table of a chosen field changed: asked, the field and its format
  // dropped on "Sim", the table back on "Não".
  void TrocaTabela(const char* Tabela, const char* Campo);
  // A catalogue or user-defined field chosen: its type, name and table
  // copied into the row and its data-type page shown.
  void EscolheCampo(const char* Campo);

  int FTipoLoopAnterior = 0;
  std::string FValorAoEntrar;  // the source lookup's key when it was entered
  std::unique_ptr<TSeletorTipoCampo> FSeletor;
  bool FIncluindo = false;  // a new field shown as such
  std::vector<TControl*> FPaginasTipo[3];
  std::vector<std::unique_ptr<TFieldDataLink>> FLigacoes;
};

// The kind's title; empty for a kind without one.
std::string TituloFormulario(int Tipo);
// The editor of the kind's layouts opened on the key; the key returned with
// the toolbar's return button, or 0.
int AbreCadConfiguracaoFormularios(TComponent* Dono, int Tipo, int Chave);
