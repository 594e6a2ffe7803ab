#pragma once
// The graphic form layout editor: the text editor's datasets and toolbars
// on layouts measured in millimetres, with fonts, pictures and shapes.
#include "forms/cadastros/AmostrasLayout.h"
#include "forms/cadastros/CadConfiguracaoFormularios.h"

class TCadConfigFormulariosGrafica : public TCadConfiguracaoFormularios {
public:
  explicit TCadConfigFormulariosGrafica(TComponent* Dono);
  // The caption with " Gráfica" after the kind's title; the invoice kind
  // (3) shows its page "Informações Nota Fiscal".
  void AtribuiTipo(int Tipo) override;
  const char* Grafico() const override { return "S"; }

  // "Comprimento" is the bar's width for barcodes.
  TLabel* LbNotaComprimento;
  // The picture box of the images page.
  TPanel* PnImagem;
  TImage* ImImagem;

protected:
  // The text editor's format reset, and black Arial 9 without styles.
  void RestauraFormato() override;

private:
  void MostraImagem();

  // The samples of the field's, the sheet number's and the CAT text's fonts
  // and the swatches of the pictures' colours.
  TAmostrasLayout FAmostras;
};

// The editor of the kind's graphic layouts opened on the key; the key
// returned with the toolbar's return button, or 0.
int AbreCadConfigFormulariosGrafica(TComponent* Dono, int Tipo, int Chave);
