#pragma once
// The visual aids the graphic layout editors share: each font shown on a
// sample with its colour swatch and chosen through the font dialog, colour
// columns with their swatches and the colour dialog, and the picture box.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Controles.h"

class TAmostrasLayout {
public:
  explicit TAmostrasLayout(TTelaGenerica& Tela) : FTela(Tela) {}
  ~TAmostrasLayout();

  // A font of six columns (NOMEFONTE, CORFONTE, TAMANHOFONTE, FONTENEGRITO,
  // FONTEITALICO, FONTESUBLINHADO, each followed by Sufixo): "..." opening the
  // font dialog, the colour's swatch with its own "...", and the sample. The
  // controls are named BtnFonte, PnCorFonte, BtnCorFonte, PnExemplo and
  // LbExemplo followed by Sufixo.
  struct TFonte {
    TDataSource* Dados;
    std::string Sufixo;
    TButton* BtnFonte;
    TPanel* PnCor;
    TButton* BtnCor;
    TPanel* PnExemplo;
    TLabel* LbExemplo;
  };
  // Placed in Pai from its top, the sample under the buttons (130 pixels
  // high) or right of them (450 wide, 56 high); the sample follows every
  // record and every value of the six columns.
  TFonte& Fonte(TWinControl& Pai, TDataSource& Dados, const std::string& Sufixo, bool ExemploAoLado = false);
  // The font dialog over the font; on OK the record takes it. Only while
  // its dataset is edited.
  void EscolheFonte(TFonte& F);

  // The swatch of a colour column, refreshed on every record and value.
  TPanel* Cor(TWinControl& Pai, TDataSource& Dados, const char* Campo, const char* Nome, int Left, int Top);
  // The colour dialog over the column's colour, while its dataset is edited
  // and the column's input (when given) is enabled; on OK the colour's text.
  void EscolheCor(TDataSource& Dados, const char* Campo, const TWinControl* Controle);

  // The picture's two colours, COR and CORBORDA of Imagens, in Pai from its
  // top: each a caption, its swatch and its "...", the swatches in one column
  // after the longer caption. Returns the swatch of COR.
  TPanel* CoresImagem(TWinControl& Pai, TTelaGenerica::TDetalhe& Imagens);

  // A panel right of Campos' controls, as high as Campos; the controls in
  // Alargar and the window widen when there is no room.
  TPanel& PainelADireita(TWinControl& Campos, const std::vector<TControl*>& Alargar, const char* Nome, int Largura);
  TLabel* Rotulo(TWinControl& Pai, const char* Nome, const std::string& Caption, int Left, int Top);
  TButton* Botao(TWinControl& Pai, const std::string& Nome, int Left, int Top, std::function<void()> Clique);
  TPanel* Amostra(TWinControl& Pai, const std::string& Nome, int Left, int Top);
  // Runs Muda whenever the column shows another value: a scroll, a value
  // typed or chosen.
  void Segue(TDataSource& Dados, const char* Campo, std::function<void()> Muda);

  // The registered picture Chave (0 for none) in the box, sized to the
  // larger of the picture and the box less 4.
  void MostraImagem(TPanel& Quadro, TImage& Imagem, int Chave);

  // A colour that does not read is black.
  static TColor CorDoTexto(const std::string& Texto);

private:
  void MostraFonte(TFonte& F);

  TTelaGenerica& FTela;
  std::vector<std::unique_ptr<TFonte>> FFontes;
  std::vector<std::unique_ptr<TFieldDataLink>> FLigacoes;
  int FImagemMostrada = -1;
};
