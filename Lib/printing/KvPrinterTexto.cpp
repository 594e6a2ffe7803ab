// The text page of the dispatcher: positions, page ends and attributes.
#include "Lib/printing/KvPrinter.h"

#include "Lib/printing/KvRave.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesTexto.h"

void TKvPrinter::EnviaCodigo(const std::string& Codigo) {
  if (Modo == 0 && !Exportacao && !UsaMotorRelatorio()) Envia(Codigo, true);
}

bool TKvPrinter::ImprimeNaPosicao(std::uint16_t ALinha, std::uint16_t AColuna, bool SemQuebraPagina,
                                  const std::string& Texto) {
  const bool PeloMotor = UsaMotorRelatorio();
  const std::string Saida = PeloMotor ? Texto : TiraAcento(Texto);
  const int Diferenca = ALinha - Linha;
  AvancaLinhas(Diferenca, SemQuebraPagina);
  bool Cancela = false;
  if (OnAntesImprimir) OnAntesImprimir(Cancela);
  if (Cancela) return false;
  if (PaginaPendente) {
    PaginaPendente = false;
    bool Imprimiu = false;
    if (OnInicioPagina) OnInicioPagina(Imprimiu);
    if (Imprimiu) Posiciona(static_cast<std::uint16_t>(Linha + 1), 0, false);
  }
  if (Diferenca < 0 && ALinha > Linha) AvancaLinhas(ALinha - Linha, SemQuebraPagina);
  if (AColuna < Coluna) {
    if (!SemRetornoCarro && !Envia("\r", false)) return false;
    Coluna = 0;
  }
  const std::string Enviado = std::string(static_cast<size_t>(AColuna - Coluna), ' ') + Saida;
  if (!Envia(Enviado, false)) throw EKvImpressao("Erro de Impressão.");
  Coluna += static_cast<int>(Utf8::Tamanho(Enviado));
  return true;
}

bool TKvPrinter::Posiciona(std::uint16_t ALinha, std::uint16_t AColuna, bool SemQuebraPagina) {
  return ImprimeNaPosicao(ALinha, AColuna, SemQuebraPagina, {});
}

int TKvPrinter::AvancaLinhas(int Quantidade, bool SemQuebraPagina) {
  Retrocedendo = Quantidade < 0;
  SemQuebra = SemQuebraPagina;
  if (Quantidade < 0) {
    bool Para = false;
    if (OnAvancaLinha) OnAvancaLinha(Para);
  }
  for (int I = 0; I < Quantidade; ++I) {
    bool Para = false;
    if (OnAvancaLinha) OnAvancaLinha(Para);
    if (Para) break;
    NovaLinha();
  }
  return Linha;
}

bool TKvPrinter::NovaLinha() {
  const bool PeloMotor = UsaMotorRelatorio();
  if (!PeloMotor && !Envia("\r\n", false)) return false;
  ++Linha;
  if (PeloMotor && PaginaNoIntervalo()) {
    TKvRave& Rave = TKvRave::Obtem();
    if (!Rave.LinhaAberta()) Rave.AdicionaLinha({}, {}, {}, {});
    Rave.FinalizaLinha();
  }
  if (OnNovaLinha) OnNovaLinha();
  Coluna = 0;
  return true;
}

bool TKvPrinter::NovaPagina() {
  if (Exportacao || Modo == 7) return true;
  bool Cancela = false;
  if (OnAntesNovaPagina) OnAntesNovaPagina(Cancela);
  if (Cancela) return false;
  if (UsaMotorRelatorio()) {
    if (PaginaNoIntervalo()) {
      AvancaLinhas(LinhasPorPagina - Linha, false);
      TKvRave& Rave = TKvRave::Obtem();
      if (Rave.LinhaAberta()) Rave.FinalizaLinha();
    }
  } else if (!Envia("\f", false)) {
    return false;
  }
  PaginaPendente = true;
  ++Pagina;
  Linha = Coluna = 0;
  if (OnAposNovaPagina) OnAposNovaPagina();
  return true;
}

void TKvPrinter::AtribuiPosicao(std::uint16_t ALinha, std::uint16_t AColuna) {
  Linha = ALinha;
  Coluna = AColuna;
}

void TKvPrinter::IniciaImpressora() {
  EnviaCodigo(FCodigos.Reinicia);
  Paisagem = false;
  Compactado = Expandido = Negrito = false;
  FLinhasPorPolegada = 6;
  LinhasPorPagina = LinhasPaginaRetrato;
}

void TKvPrinter::LigaCompactado() {
  if (!Compactado) EnviaCodigo(FCodigos.LigaCompactado);
  Compactado = true;
}

void TKvPrinter::DesligaCompactado() {
  if (Compactado) EnviaCodigo(FCodigos.DesligaCompactado);
  Compactado = false;
}

void TKvPrinter::LigaExpandido() {
  if (!Expandido) EnviaCodigo(FCodigos.LigaExpandido);
  Expandido = true;
}

void TKvPrinter::DesligaExpandido() {
  if (Expandido) EnviaCodigo(FCodigos.DesligaExpandido);
  Expandido = false;
}

void TKvPrinter::LigaNegrito() {
  if (!Negrito) EnviaCodigo(FCodigos.LigaNegrito);
  Negrito = true;
}

void TKvPrinter::DesligaNegrito() {
  if (Negrito) EnviaCodigo(FCodigos.DesligaNegrito);
  Negrito = false;
}

void TKvPrinter::OitoLinhasPorPolegada() {
  if (FLinhasPorPolegada != 8) EnviaCodigo(FCodigos.OitoLinhas);
  FLinhasPorPolegada = 8;
}

void TKvPrinter::SeisLinhasPorPolegada() {
  if (FLinhasPorPolegada != 6) EnviaCodigo(FCodigos.SeisLinhas);
  FLinhasPorPolegada = 6;
}

void TKvPrinter::DefineTipoImpressora(int Driver) {
  if (Driver >= 1 && Driver <= 6) FCodigos = CodigosDoDriver(Driver);
}
