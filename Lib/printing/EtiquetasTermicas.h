#pragma once
// Command text of thermal label printers, Eltron (EPL, standard 3) and
// Datamax (PPLA, standard 4). A strip is one row of the roll holding COLUNAS
// labels side by side; the printer repeats a strip by its quantity command.
// Measures are whole printer units: dots for Eltron, tenths of a millimetre
// for Datamax.
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/KvInterpretador.h"

inline constexpr int PadraoEtiquetaEltron = 3;
inline constexpr int PadraoEtiquetaDatamax = 4;

struct TLayoutTermico {
  int FK_PadraoEtiqueta = PadraoEtiquetaEltron;
  int Colunas = 1;
  int Largura = 0;
  int MargemEsquerda = 0;
  int Altura = 0;
  int EspacoEntreCarreiras = 0;
  int Temperatura = 7;
};

struct TCampoTermico {
  std::string Expressao;
  int FK_FormatoImpressaoCampo = 1;
  int Linha = 0;
  int Coluna = 0;
  int Rotacao = 0;
  int Fonte = 2;
  int SubtipoFonte = 0;
  bool Reverso = false;
  int Altura = 0;
  int Comprimento = 0;
  int LarguraBarraLarga = 0;
  int LarguraBarraFina = 0;
  bool CodBarrasVisivel = false;
};

struct TItemTermico {
  int Pk = 0;
  int FK_TipoImagem = 0;
  int Topo = 0;
  int Esquerda = 0;
  int Altura = 0;
  int Largura = 0;
  int EspessuraLinha = 0;
};

class TComandosTermicos {
public:
  // Envia receives the whole text of each finished strip.
  using TEnvio = std::function<void(const std::string& Comandos)>;

  // Refuses a layout without columns before anything is sent.
  TComandosTermicos(const TLayoutTermico& Layout, std::vector<TCampoTermico> Campos,
                    std::vector<TItemTermico> Itens, TEnvio Envia);

  // The labels of one buffer row; Resolve answers the row's columns to the
  // fields' formulas. A formula not answering a quoted text raises
  // "Não é expressão caractere: " and the result.
  void AdicionaRegistro(int Quantidade, const TMacroMetodo& Resolve);
  // Sends the strip still open, with quantity 1.
  void Finaliza();

  // The text waiting to be sent.
  const std::string& ComandosTermicos() const { return FComandos; }

private:
  bool Eltron() const { return FLayout.FK_PadraoEtiqueta != PadraoEtiquetaDatamax; }
  void Cabecalho();
  void Envia(int Quantidade);
  void Etiqueta(int Posicao, const TMacroMetodo& Resolve);
  void Campo(const TCampoTermico& C, int X, const TMacroMetodo& Resolve);
  void Item(const TItemTermico& I, int X);

  TLayoutTermico FLayout;
  std::vector<TCampoTermico> FCampos;
  std::vector<TItemTermico> FItens;
  TEnvio FEnvia;
  TKvInterpretador FInterpretador;
  std::string FComandos;
  int FNaTira = 0;
};
