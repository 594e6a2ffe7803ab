#pragma once
// The Qt 6 Widgets back end: each control of a form gets its widget, kept in
// step with the model after every event; keys and clicks go to the model,
// which decides what the widgets show.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

class QWidget;

class TRenderizadorQt : public TExibidor {
public:
  // Creates the Qt application when there is none and installs itself.
  TRenderizadorQt(int& argc, char** argv);
  ~TRenderizadorQt() override;
  TRenderizadorQt(const TRenderizadorQt&) = delete;
  TRenderizadorQt& operator=(const TRenderizadorQt&) = delete;

  void ExecutaModal(TCustomForm& Form) override;
  void Mostra(TCustomForm& Form) override;
  void Esconde(TCustomForm& Form) override;
  void TimerMudou(TTimer& Timer) override;
  void MostraPopup(TPopupMenu& Menu, int X, int Y) override;
  bool PosicaoNaTela(const TControl& Controle, int& X, int& Y) override;
  bool EscolheArquivo(TOpenDialog& Dialogo) override;
  void MedeTexto(const TFont& Fonte, const std::string& Texto, int LarguraMaxima, int& Largura,
                 int& Altura) override;
  std::vector<std::string> Fontes() override;
  void ProcessaMensagens() override;
  // The busy cursor over every window, as the screen's cursor says.
  void CursorMudou(int Cursor) override;
  // Draws the form as it shows and writes it as a PNG picture; false on failure.
  bool GravaImagem(TCustomForm& Form, const std::string& Arquivo);
  // The widget that shows the control on its form's window; null while none does.
  QWidget* Widget(const TControl& Controle) const;

  struct TImpl;

private:
  std::unique_ptr<TImpl> FImpl;
  TExibidor* FAnterior;
};
