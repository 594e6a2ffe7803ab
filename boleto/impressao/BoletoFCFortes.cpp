#include "boleto/impressao/BoletoFCFortes.h"

#include <filesystem>

#include "boleto/Banco.h"
#include "boleto/ComponenteBoleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/impressao/BoletoFCFortesFr.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/report/Relatorio.h"
#include "platform/report/Saida.h"
#include "platform/report/Unidades.h"
#include "platform/report/Visualizacao.h"

void TVEZuBoletoFCFortes::ImprimeTitulos() {
  TVEZuBoletoFCClass::ImprimeTitulos();
  ImprimeRelatorio(nullptr);
}

void TVEZuBoletoFCFortes::ImprimeTitulosEmFluxo(std::ostream* Stream) {
  TVEZuBoletoFCClass::ImprimeTitulosEmFluxo(Stream);
  if (Filtro != fiPDF) throw EVEZuException("Impressão por Stream apenas para o Filtro PDF.");
  ImprimeRelatorio(Stream);
}

void TVEZuBoletoFCFortes::ImprimeRelatorio(std::ostream* Stream) {
  TVEZuBoletoFCFortesFr Form(*this);
  Renderiza(Form.RelatorioDoLayout(LayOut), Filtro != fiNenhum, Filtro, Stream);
}

void TVEZuBoletoFCFortes::EmiteBoletos() {
  TVEZuBoletoFCFortesFr Form(*this);
  AplicaTextosPersonalizados(Form);
  Rel::TRelatorio& Relatorio =
      LayOut == lCarneA5 ? Form.LayoutBoleto : Form.RelatorioDoLayout(LayOut);
  const std::string Extensao =
      Utf8::Minusculas(std::filesystem::path(ArquivoSaida).extension().string());
  const bool Exporta = Extensao == ".pdf";
  Renderiza(Relatorio, Exporta, Filtro == fiNenhum ? fiPDF : Filtro, nullptr);
}

void TVEZuBoletoFCFortes::Renderiza(Rel::TRelatorio& Relatorio, bool Exporta,
                                     TVEZuBoletoFCFiltro Tipo, std::ostream* Stream) {
  if (AlterarEscalaPadrao && NovaEscala > 0)
    Rel::Escala(Relatorio, NovaEscala / Rel::UnidadesPorPolegada);
  Relatorio.Titulo = MontaTituloRelatorio();
  const std::string TituloTrabalho = "boleto " + Boleto().Banco.Nome();

  if (!Exporta) {
    if (MostrarPreview) {
      Relatorio.Titulo.clear();
      Rel::Visualiza(Relatorio.Prepara(), TituloPreview());
      return;
    }
    Rel::TOpcoesImpressao Opcoes;
    Opcoes.Impressora = PrinterName;
    Opcoes.Copias = NumCopias();
    Opcoes.TituloTrabalho = TituloTrabalho;
    Rel::Imprime(Relatorio.Prepara(), Opcoes);
    return;
  }

  const Rel::TDocumento Documento = Relatorio.Prepara();
  if (Tipo == fiJPG) {
    for (int I = 0; I < Documento.QuantidadePaginas(); ++I) {
      AtribuiNomeArquivo(std::filesystem::path(PegaNomeArquivo()).replace_extension().string());
      Rel::TOpcoesImagem Opcoes;
      Opcoes.Formato = Rel::TFormatoImagem::Jpeg;
      Opcoes.QualidadeJpeg = 100;
      Rel::GravaImagem(Documento, I, PegaNomeArquivo() + ZerosEsquerda(I + 1, 3) + ".jpeg", Opcoes);
    }
    return;
  }
  if (Tipo == fiHTML) {
    Rel::GravaHtml(Documento, PegaNomeArquivo());
    return;
  }
  Rel::TOpcoesPdf Opcoes;
  Opcoes.Titulo = Relatorio.Titulo;
  Opcoes.Senha = PdfSenha();
  if (Stream)
    Rel::GravaPdf(Documento, *Stream, Opcoes);
  else
    Rel::GravaPdf(Documento, PegaNomeArquivo(), Opcoes);
}

void TVEZuBoletoFCFortes::ConfiguraSaida(const std::string& Impressora, const std::string& Arquivo,
                                         int Copias) {
  ArquivoSaida = Arquivo;
  ImpressoraSaida = Impressora;
  AtribuiNumCopias(Copias);
  PrinterName = Impressora;
  AtribuiNomeArquivo(Arquivo);
}

void TVEZuBoletoFCFortes::AplicaTextosPersonalizados(TVEZuBoletoFCFortesFr& Form) const {
  const struct {
    const std::string& Texto;
    std::initializer_list<const char*> Controles;
  } Rotulos[] = {
      {RotuloEspecie, {"RLLabel77", "RLLabel157", "RLLabel39", "RLLabel115"}},
      {RotuloQuantidade, {"RLLabel78", "RLLabel158", "RLLabel41", "RLLabel117"}},
      {RotuloInstrucoes, {"RLLabel80", "RLLabel161", "RLLabel123"}},
      {RotuloDesconto, {"RLLabel85", "RLLabel162", "RLLabel43", "RLLabel124"}},
      {RotuloOutrasDeducoes, {"RLLabel92", "RLLabel7"}},
      {RotuloAutenticacao, {"RLLabel91", "RLLabel168"}},
  };
  for (const auto& R : Rotulos)
    if (!R.Texto.empty())
      for (const char* Nome : R.Controles) Form.Rotulo(Nome).Texto = R.Texto;
  for (const char* Nome : {"txtLinhaDigitavel", "txtLinhaDigitavelCarne"}) {
    Rel::TRotulo& Linha = Form.Rotulo(Nome);
    if (!FonteLinhaDigitavel.empty()) Linha.Fonte.Nome = FonteLinhaDigitavel;
    if (TamanhoFonteLinhaDigitavel != 0) Linha.Fonte.Tamanho = TamanhoFonteLinhaDigitavel;
    if (NegritoLinhaDigitavel) Linha.Fonte.Negrito = true;
  }
}
