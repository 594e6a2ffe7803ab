/*
 * Lays out a GNRE guide in portrait, three copies on one band. The constructor first turns the
 * guide into ready-made texts, using the public format functions, and then draws the same values
 * three times, changing only the position and the name of the copy. Coordinates inside a copy are
 * relative to its own panel, so a copy moves as a whole.
 */
#include "fiscal/gnre/GuiaRLRetrato.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Formatacao.h"
#include "fiscal/gnre/GNREGuiaClass.h"
#include "fiscal/gnre/GNRERetorno.h"
#include "fiscal/impressao/DFeReport.h"
#include "fiscal/impressao/DesenhoDFe.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/report/Unidades.h"

namespace {

using DesenhoDFe::Caixa;
using DesenhoDFe::Memo;
using DesenhoDFe::Texto;
using Rel::TAlinhamento;

// Sizes given as character heights in report units.
double Altura(double Unidades) { return Rel::PontosDeUnidades(Unidades); }

std::string Dinheiro(Currency Valor) {
  return "R$ " + FormataComMascara(static_cast<double>(Valor.ParaReal()), ",0.00");
}

// Keeps zero surcharges off the guide; the principal and the total go through Dinheiro and print
// even when zero.
std::string DinheiroOuBranco(Currency Valor) { return Valor == Currency() ? std::string() : Dinheiro(Valor); }

// What every via prints.
struct TValoresVia {
  // A reference, not a copy: the guide must outlive this structure, which lives only during the
  // report's constructor.
  const TGNRERetorno& Guia;
  std::string Documento, Vencimento, Limite, Periodo, Parcela, Total, Linha, Barras;
  bool Invalida;
};

// The underscore in Texto_ keeps the parameter from hiding the function Texto called in the body.
void Legenda(Rel::TContainer& B, double X, double Y, double L, const std::string& Texto_) {
  Texto(B, "", X, Y, L, 11, Texto_, Altura(8), true);
}

void Valor(Rel::TContainer& B, double X, double Y, double L, const std::string& Texto_,
           TAlinhamento Alinhamento = TAlinhamento::Esquerda) {
  Texto(B, "", X, Y, L, 13, Texto_, Altura(9), false, Alinhamento);
}

void Cabecalho(Rel::TContainer& B, double X, double Y, double L, const std::string& Texto_) {
  Texto(B, "", X, Y, L, 11, Texto_, Altura(8), true, TAlinhamento::Centro);
}

// A cell of the right column: framed, caption on top, value below.
void CelulaDireita(Rel::TContainer& B, double X, double Y, double L, const std::string& Rotulo,
                   const std::string& Conteudo, TAlinhamento Alinhamento = TAlinhamento::Direita) {
  // Cells are 27 high but placed 26 apart, so neighbours share one border line: rows at 0, 26, 52
  // and so on to 234, the last ending at 261 like the left column.
  Caixa(B, X, Y, L, 27);
  Legenda(B, X + 2, Y + 1, L - 4, Rotulo);
  Valor(B, X + 2, Y + 12, L - 4, Conteudo, Alinhamento);
}

// Indexed by the copy number 0 to 2, so it needs as many entries as the constructor draws copies.
const char* const Vias[] = {"1ª via - Banco", "2ª via - Contribuinte", "3ª via - Contribuinte/Fisco"};

// The left column spans 0 to 481 and the right one starts at 480, again sharing a border. Moving a
// frame means moving its captions and values too, since each has its own coordinates.
void MontaVia(Rel::TBanda& Banda, double Esquerda, double Topo, int Via, const TValoresVia& V) {
  Rel::TPainel& B = Banda.Adiciona<Rel::TPainel>("Via" + std::to_string(Via + 1), Esquerda, Topo, 711, 330);
  const TGNRERetorno& G = V.Guia;

  Caixa(B, 0, 0, 481, 27);
  Texto(B, "", 0, 6, 481, 16, "Guia Nacional de Recolhimento de Tributos Estaduais - GNRE ", Altura(13), true,
        TAlinhamento::Centro);

  Caixa(B, 0, 26, 481, 79);
  Cabecalho(B, 0, 27, 481, "Dados do Contribuinte Emitente");
  Legenda(B, 3, 38, 200, "Razão Social");
  Legenda(B, 376, 38, 103, "CNPJ/CPF/Insc. Est.:");
  Valor(B, 3, 49, 370, G.RazaoSocialEmitente);
  Valor(B, 376, 49, 103, V.Documento);
  Legenda(B, 3, 63, 50, "Endereço:");
  Valor(B, 52, 62, 426, G.EnderecoEmitente);
  Legenda(B, 3, 77, 50, "Município:");
  Valor(B, 52, 76, 320, G.NomeMunicipioEmitente);
  Legenda(B, 376, 77, 20, "UF:");
  Valor(B, 396, 76, 80, G.UFEmitente);
  Legenda(B, 3, 91, 30, "CEP:");
  Valor(B, 32, 90, 150, G.CEPEmitente);
  Legenda(B, 355, 91, 45, "Telefone:");
  Valor(B, 400, 90, 79, G.TelefoneEmitente);

  Caixa(B, 0, 104, 481, 42);
  Cabecalho(B, 0, 105, 481, "Dados do Destinatário");
  Legenda(B, 3, 118, 100, "CNPJ/CPF/Insc. Est:");
  Valor(B, 104, 117, 374, G.DocDestinatario);
  Legenda(B, 3, 131, 50, "Município:");
  Valor(B, 52, 130, 426, G.NomeMunicipioDestinatario);

  Caixa(B, 0, 145, 481, 53);
  Cabecalho(B, 0, 146, 481, "Reservado à Fiscalização");
  Legenda(B, 3, 161, 100, "Convênio/Protocolo:");
  Valor(B, 104, 160, 374, G.Convenio);
  Legenda(B, 3, 177, 45, "Produto:");
  Valor(B, 48, 176, 430, G.Produto);

  Caixa(B, 0, 197, 481, 64);
  Legenda(B, 3, 198, 200, "Informações Complementares:");
  // A memo rather than a single text line, as this field may hold up to 300 characters.
  Memo(B, "", 3, 209, 350, 41, Utf8::Apara(G.InfoComplementares), Altura(9));
  Legenda(B, 3, 249, 190, "Documento Válido para pagamento até:");
  Valor(B, 195, 248, 120, V.Limite);

  CelulaDireita(B, 480, 0, 89, "UF Favorecida", G.UFFavorecida, TAlinhamento::Esquerda);
  CelulaDireita(B, 568, 0, 131, "Código da Receita", std::to_string(G.CodReceita), TAlinhamento::Esquerda);
  CelulaDireita(B, 480, 26, 219, "N° de Controle", G.NumeroControle);
  CelulaDireita(B, 480, 52, 219, "Data de Vencimento", V.Vencimento);
  CelulaDireita(B, 480, 78, 219, "N° Documento de Origem", G.NumDocOrigem);
  CelulaDireita(B, 480, 104, 110, "Período de Referência", V.Periodo, TAlinhamento::Esquerda);
  CelulaDireita(B, 589, 104, 110, "Parcela", V.Parcela);
  CelulaDireita(B, 480, 130, 219, "Valor Principal", Dinheiro(G.ValorPrincipal));
  CelulaDireita(B, 480, 156, 219, "Atualização Monetária", DinheiroOuBranco(G.AtualizacaoMonetaria));
  CelulaDireita(B, 480, 182, 219, "Juros", DinheiroOuBranco(G.Juros));
  CelulaDireita(B, 480, 208, 219, "Multa", DinheiroOuBranco(G.Multa));
  CelulaDireita(B, 480, 234, 219, "Total a Recolher", V.Total);

  Texto(B, "", 3, 263, 472, 10, V.Linha, Altura(9), false, TAlinhamento::Centro);
  Rel::TCodigoBarras& Barras = B.Adiciona<Rel::TCodigoBarras>("", 3, 279, 472, 45);
  // Interleaved 2 of 5 encodes digits in pairs, so it takes digits only and an even count; the 44
  // digits of a guide make 22 pairs.
  Barras.Tipo = Rel::TTipoCodigoBarras::Interleaved2de5;
  Barras.Texto = V.Barras;
  Barras.LarguraModulo = 1;
  Barras.MargemEsquerda = Barras.MargemDireita = Rel::UnidadesDeMm(1);
  Barras.Alinhamento = TAlinhamento::Centro;
  Texto(B, "", 497, 263, 200, 10, Vias[Via], Altura(7), false, TAlinhamento::Direita);
  std::string Vertical;
  // Goes by character, not byte, or "ç" and "ã" would be torn apart. A line break between
  // characters makes the word run downwards, and automatic wrapping is turned off below.
  for (const char32_t C : Utf8::ParaUtf32("Autenticação"))
    Vertical += (Vertical.empty() ? "" : "\n") + Utf8::DeUtf32(std::u32string(1, C));
  Memo(B, "", 702, 177, 8, 100, Vertical, Altura(7)).QuebraLinha = false;

  // The grey notice is part of each copy but shown only when the header's situation is 9.
  Rel::TMemo& Marca = Memo(B, "", 0, 0, 700, 261, "\nGuia Inválida \npara Pagamento", Altura(67), false,
                           TAlinhamento::Centro);
  Marca.Fonte.Cor = Rel::Cor(0xC0, 0xC0, 0xC0);
  Marca.Visivel = V.Invalida;
}

}  // namespace

std::string FormataDocumentoGuia(int Tipo, const std::string& Documento) {
  // Without a type the length decides: 11 characters are a CPF, 14 a CNPJ, anything else a state
  // registration.
  if (Tipo == 0) {
    const size_t Tamanho = Utf8::Tamanho(Documento);
    Tipo = Tamanho == 11 ? 1 : Tamanho == 14 ? 2 : 3;
  }
  switch (Tipo) {
    case 1: return FormataCpfPreenchido(Documento);
    case 2: return FormataCnpjPreenchido(Documento);
    case 3: {
      // Removes the zeros that pad a state registration: "0000000123456789" prints as "123456789",
      // and one of zeros only prints blank.
      size_t Inicio = 0;
      while (Inicio < Documento.size() && Documento[Inicio] == '0') ++Inicio;
      return Utf8::Apara(Documento.substr(Inicio));
    }
    default: return {};
  }
}

std::string FormataDataGuia(const std::string& Data) {
  // A date that already has slashes is kept; "15032024" becomes "15/03/2024".
  if (Data.find('/') != std::string::npos) return Data;
  return Utf8::Copia(Data, 0, 2) + "/" + Utf8::Copia(Data, 2, 2) + "/" + Utf8::Copia(Data, 4, 4);
}

std::string FormataPeriodoGuia(const std::string& Periodo, const std::string& MesAno) {
  const char* const Periodos[] = {"Mensal",      "1a Quinzena", "2a Quinzena",
                                  "1o Decêndio", "2o Decêndio", "3o Decêndio"};
  // A blank or unreadable code counts as 0, "Mensal"; a code outside 0 to 5 leaves the name empty.
  const int64_t Codigo = TentaLeInteiro64(Utf8::Apara(Periodo)).value_or(0);
  std::string Texto = Codigo >= 0 && Codigo <= 5 ? Periodos[Codigo] : "";
  const size_t Tamanho = Utf8::Tamanho(MesAno);
  if (Tamanho > 0) {
    // The last four characters are the year and what precedes them the month, so code "1" with
    // "032024" gives "1a Quinzena-03/2024", and "32024" would end in "3/2024".
    const size_t Mes = Tamanho > 4 ? Tamanho - 4 : 0;
    Texto += "-" + Utf8::Copia(MesAno, 0, Mes) + "/" + Utf8::Copia(MesAno, Mes, 4);
  }
  return Texto;
}

std::string FormataParcelaGuia(int Parcela) {
  std::string Texto = std::to_string(Parcela);
  // Pads with zeros to three digits: 7 prints as "007".
  if (Texto.size() < 3) Texto.insert(0, 3 - Texto.size(), '0');
  return Texto.substr(0, 3);
}

std::string FormataLinhaDigitavelGuia(const std::string& Linha) {
  const std::string Digitos = Utf8::Apara(Linha);
  std::string Texto;
  size_t Posicao = 0;
  // Four blocks of 11 digits, each followed by its single digit, make up the 48. The position test
  // below keeps substr from raising on a shorter line; an empty line stays empty.
  for (const size_t Tamanho : {11, 1, 11, 1, 11, 1, 11, 1}) {
    if (!Texto.empty()) Texto += ' ';
    Texto += Posicao < Digitos.size() ? Digitos.substr(Posicao, Tamanho) : "";
    Posicao += Tamanho;
  }
  return Texto;
}

TfrlGuiaRLRetrato::TfrlGuiaRLRetrato(const TGNRERetorno& Guia, const TVEZuGNREGuiaClass& Impressao) {
  // Replaces the margins set by the base constructor, in the order left, top, right, bottom.
  RLGNRe.Margens = {Impressao.MargemEsquerda, Impressao.MargemSuperior, Impressao.MargemDireita,
                    Impressao.MargemInferior};
  // A total given by the guide wins; otherwise it is summed, as 100.00 + 5.00 + 2.00 + 3.00 =
  // 110.00.
  const Currency Total = Guia.ValorGNRE != Currency()
                             ? Guia.ValorGNRE
                             : Guia.ValorPrincipal + Guia.AtualizacaoMonetaria + Guia.Juros + Guia.Multa;
  // Filled by position: most members are strings, so a swapped order would compile and print
  // values in the wrong cells. A payment limit of "00000000" means none, and the due date is
  // printed instead.
  const TValoresVia Valores{Guia,
                            FormataDocumentoGuia(Guia.TipoDocEmitente, Guia.DocEmitente),
                            FormataDataGuia(Guia.DataVencimento),
                            FormataDataGuia(Guia.DataLimitePagamento == "00000000" ? Guia.DataVencimento
                                                                                    : Guia.DataLimitePagamento),
                            FormataPeriodoGuia(Guia.PeriodoReferencia, Guia.MesAnoReferencia),
                            FormataParcelaGuia(Guia.Parcela),
                            Dinheiro(Total),
                            FormataLinhaDigitavelGuia(Guia.RepresentacaoNumerica),
                            SomenteDigitos(Guia.CodigoBarras),
                            Guia.InfoCabec.SituacaoCabecalho == 9};
  Rel::TSubDetalhe& Itens = RLGNRe.AdicionaSubDetalhe("subItens");
  // The height must hold the last copy: it starts at 666 and is 330 high, which makes 996.
  Rel::TBanda& Banda = Itens.AdicionaBanda(Rel::TTipoBanda::Detalhe, "RLBand1", 996);
  // The second copy follows the first directly; the third starts 6 units after the second ends at
  // 660.
  const double Topos[] = {0, 330, 666};
  for (int Via = 0; Via < 3; ++Via) MontaVia(Banda, Rel::UnidadesDeMm(5), Topos[Via], Via, Valores);
}
