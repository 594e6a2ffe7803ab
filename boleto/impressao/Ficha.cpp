// The compensation part shared by the reports, and the receipt of
// LayoutBoleto drawn on the same grid.
#include "boleto/impressao/Layouts.h"

#include <vector>

#include "boleto/Banco.h"
#include "boleto/ComponenteBoleto.h"
#include "boleto/Titulo.h"
#include "boleto/impressao/BoletoFCFortesFr.h"
#include "boleto/impressao/Desenho.h"

namespace Boletos {

namespace {

// Building a std::string from a null pointer is undefined, so a null name becomes an empty one. In
// MontaFicha this means that a control the layout does not name is usually still drawn, but
// without a name.
std::string N(const char* Nome) { return Nome ? Nome : ""; }

// A null name means the layout has no such control to fill, and the value is dropped. This lets
// PreencheFicha serve layouts that name different sets of controls.
void Atribui(TVEZuBoletoFCFortesFr& Fr, const char* Nome, const std::string& Texto) {
  if (Nome) Fr.Rotulo(Nome).Texto = Texto;
}

}  // namespace

// Moves the shared IndiceAtual to the report's current record before asking for the title. The
// band handlers call this first, so that everything they read through Fr afterwards belongs to the
// title being printed.
TVEZuTitulo& TituloAtual(TVEZuBoletoFCFortesFr& Fr, const Rel::TRelatorio& Relatorio) {
  Fr.IndiceAtual = Relatorio.RegistroAtual();
  return Fr.PegaTituloAtual();
}

// Only installs a handler, so the controls named in Creditos may be created after this call, as
// long as they exist when printing starts. The handler keeps a reference to Fr, which must
// therefore outlive the report's use of it.
void InicioRelatorio(TVEZuBoletoFCFortesFr& Fr, Rel::TRelatorio& Relatorio,
                     std::initializer_list<const char*> Creditos, bool ComMargens) {
  // The array behind an initializer_list dies with the caller's statement, while the handler runs
  // later, so the list is copied. Only the pointers are copied: the names themselves must be
  // literals or live as long.
  std::vector<const char*> Nomes(Creditos);
  Relatorio.AntesDeImprimir = [&Fr, Nomes, ComMargens](Rel::TRelatorio& R) {
    Fr.IndiceAtual = 0;
    for (const char* Nome : Nomes) Fr.Rotulo(Nome).Texto = Fr.BoletoFC.SoftwareHouse;
    if (ComMargens) Fr.AplicaMargens(R);
  };
}

// Draws the reasons as a grid of three columns and three rows inside a frame 64 high. Entry 5, for
// example, lands in column 2 of row 1, at X + 4 + 2 * (L / 3) and Y + 30. The last row ends at Y +
// 58, so a tenth reason would need a taller frame as well as a new loop bound.
void MotivosNaoEntrega(Rel::TContainer& B, double X, double Y, double L, const char* Titulo) {
  static const char* Motivos[] = {"[   ] Mudou-se", "[   ] Recusado", "[   ] Desconhecido",
                                  "[   ] Ausente", "[   ] Não procurado", "[   ] Falecido",
                                  "[   ] Não existe nº. indicado", "[   ] Endereço insuficiente",
                                  "[   ] Outros (anotar no verso)"};
  Moldura(B, X, Y, L, 64);
  Texto(B, {}, Titulo, X + 2, Y + 1, L - 4, 10, 8);
  for (int I = 0; I < 9; ++I)
    Texto(B, {}, Motivos[I], X + 4 + (I % 3) * (L / 3), Y + 14 + (I / 3) * 16, L / 3 - 4, 12, 9);
}

Rel::TBanda& Detalhe(Rel::TRelatorio& Relatorio, const std::string& Nome, double Altura) {
  return Relatorio.AdicionaBanda(Rel::TTipoBanda::Detalhe, Nome, Altura);
}

// Builds the grid once, without title data; PreencheFicha later finds the controls through the
// same Nm and fills them. Yl is the running top of the next row, so a changed row height moves
// everything below it. The result is the height used from Y down: 357 units normally and 289 when
// Compacta is set.
double MontaFicha(Rel::TContainer& B, double X, double Y, double L, const TNomesFicha& Nm) {
  using Rel::TAlinhamento;
  const double A = Nm.Compacta ? 18 : AlturaCaixa;
  // For L = 768 the right column is 180.48 wide and the left one 587.52.
  const double Dir = L * 0.235;  // the right column
  const double Esq = L - Dir;
  const double XD = X + Esq;

  // Depends on the width alone and is independent of Compacta: it shrinks the logo and the heading
  // fonts, not the rows.
  const bool Estreita = L < 700;
  const double LLogo = Estreita ? 96 : 140;  // the bank code and the line follow it
  Logo(B, N(Nm.ImgBanco), X, Y, LLogo, 30);
  // A frame of zero width serves as a vertical rule.
  Moldura(B, X + LLogo + 2, Y + 2, 0, 28);
  Texto(B, N(Nm.NumeroBanco), {}, X + LLogo + 4, Y + 3, 96, 27, Estreita ? 24 : 30, true, TAlinhamento::Centro);
  const double XLinha = X + LLogo + 102;
  Moldura(B, XLinha, Y + 2, 0, 28);
  // A layout that names a LinhaDigitavel gets that line here; otherwise the fixed Cabecalho takes
  // the same place. With L = 768 either text starts at X + 246 and ends at X + 766.
  if (Nm.LinhaDigitavel)
    Texto(B, Nm.LinhaDigitavel, {}, XLinha + 4, Y + 8, X + L - XLinha - 6, 22, Estreita ? 13 : 17, true,
          TAlinhamento::Direita);
  else
    Texto(B, {}, Nm.Cabecalho, XLinha + 4, Y + 10, X + L - XLinha - 6, 20, 16, true, TAlinhamento::Direita);
  double Yl = Y + 31;

  CampoMemo(B, "Local de Pagamento", N(Nm.LocalPagamento), X, Yl, Esq, A + 4, 9);
  Campo(B, "Vencimento", N(Nm.Vencimento), XD, Yl, Dir, A + 4, 12, true, TAlinhamento::Direita);
  Yl += A + 4;

  // Drawn by hand instead of with Campo because one caption covers two values, the name and the
  // address below it.
  const double ACedente = Nm.Compacta ? 30 : 36;
  Moldura(B, X, Yl, Esq, ACedente);
  Texto(B, {}, "Beneficiário", X + 2, Yl + 1, 100, 10, 8);
  Texto(B, N(Nm.NomeCedente), {}, X + 3, Yl + 9, Esq - 6, 12, 10);
  Memo(B, N(Nm.EndCedente), X + 3, Yl + 20, Esq - 6, ACedente - 21, 8);
  Campo(B, Nm.TituloCodigoCedente, N(Nm.CodigoCedente), XD, Yl, Dir, ACedente, 11, false,
        TAlinhamento::Direita);
  Yl += ACedente;

  // The shares add up to 1, so the five boxes fill the left column exactly. The three arrays are
  // read with the same index and must keep the same order.
  const double C1[] = {0.19, 0.25, 0.14, 0.10, 0.32};
  const char* T1[] = {"Data do Documento", "Número do Documento", "Espécie Doc.", "Aceite", "Data do Processamento"};
  const char* V1[] = {Nm.DataDocumento, Nm.NumeroDocumento, Nm.EspecieDoc, Nm.Aceite, Nm.DataProcessamento};
  double Xc = X;
  for (int I = 0; I < 5; ++I) {
    Campo(B, T1[I], N(V1[I]), Xc, Yl, Esq * C1[I], A, 10, false, TAlinhamento::Centro);
    Xc += Esq * C1[I];
  }
  Campo(B, "Nosso Número", N(Nm.NossoNumero), XD, Yl, Dir, A, 11, false, TAlinhamento::Direita);
  Yl += A;

  const double C2[] = {0.18, 0.12, 0.14, 0.14, 0.20, 0.22};
  Xc = X;
  const bool TemCIP = Nm.NumeroCIP || Nm.CIPSempre;
  // These shares also add up to 1. Without a CIP box its 0.12 goes to the first box, which grows
  // from 0.18 to 0.30, and the rest of the row stays in place.
  const double LUso = Esq * (TemCIP ? C2[0] : C2[0] + C2[1]);
  Campo(B, "Uso do Banco", N(Nm.UsoBanco), Xc, Yl, LUso, A, 10);
  Xc += LUso;
  // NumeroCIP is a name suffix: "1" creates rlCIP1, lblCIP1 and txtCIP1, which PreencheFicha does
  // not fill. It takes precedence over CIPSempre, which is the name of the value control itself.
  if (Nm.NumeroCIP) {
    const std::string Num = Nm.NumeroCIP;
    Moldura(B, Xc, Yl, Esq * C2[1], A, "rlCIP" + Num);
    Texto(B, "lblCIP" + Num, "CIP", Xc + 2, Yl + 1, 30, 10, 8);
    Texto(B, "txtCIP" + Num, {}, Xc + 3, Yl + 10, Esq * C2[1] - 6, A - 11, 10, false, TAlinhamento::Centro);
    Xc += Esq * C2[1];
  } else if (Nm.CIPSempre) {
    Campo(B, "CIP", Nm.CIPSempre, Xc, Yl, Esq * C2[1], A, 10, false, TAlinhamento::Centro);
    Xc += Esq * C2[1];
  }
  Campo(B, "Carteira", N(Nm.Carteira), Xc, Yl, Esq * C2[2], A, 10, false, TAlinhamento::Centro);
  Xc += Esq * C2[2];
  Campo(B, "Espécie", N(Nm.Especie), Xc, Yl, Esq * C2[3], A, 10, false, TAlinhamento::Centro,
        N(Nm.NomeTituloEspecie))
      .Texto = Nm.EspecieFixa ? "R$" : "";
  Xc += Esq * C2[3];
  Campo(B, "Quantidade", N(Nm.Quantidade), Xc, Yl, Esq * C2[4], A, 10, false, TAlinhamento::Esquerda,
        N(Nm.NomeTituloQuantidade));
  Xc += Esq * C2[4];
  Campo(B, "Valor", N(Nm.ValorMoeda), Xc, Yl, Esq * C2[5], A, 10);
  Campo(B, "( = ) Valor do Documento", N(Nm.ValorDocumento), XD, Yl, Dir, A, 11, true, TAlinhamento::Direita);
  Yl += A;

  // Matches the five boxes of the right column, each A - 2 high, so both sides end together: 5 *
  // 22 = 110, or 80 when compact.
  const double AltInstr = 5 * (A - 2);
  Moldura(B, X, Yl, Esq, AltInstr);
  auto& TituloInstr = Memo(B, N(Nm.NomeTituloInstrucoes), X + 2, Yl + 1, Esq - 4, 10, 8);
  TituloInstr.Texto = Nm.TituloInstrucoes;
  TituloInstr.QuebraLinha = false;
  // The side of the QR code is taken off the width even if Nm.QrCode is null. The text ends three
  // units before the code.
  auto& Instr = Memo(B, N(Nm.Instrucoes), X + 3, Yl + 12, Esq - 10 - Nm.LadoQrCode, AltInstr - 13, 9);
  Instr.Fonte.Nome = "Courier New";
  // The side is capped to stay inside the frame, at 96 normally and 66 when compact.
  if (Nm.QrCode) QrCode(B, Nm.QrCode, XD - Nm.LadoQrCode - 4, Yl + 12, std::min(Nm.LadoQrCode, AltInstr - 14));
  const char* T2[] = {"( - ) Desconto / Abatimento", "( - ) Outras Deduções", "( + ) Mora / Multa / Juros",
                      "( + ) Outros Acréscimos", "( = ) Valor Cobrado"};
  // The second box has no value name, so it is drawn empty and never filled.
  const char* V2[] = {Nm.Desconto, nullptr, Nm.MoraMulta, Nm.OutrosAcrescimos, Nm.ValorCobrado};
  const char* R2[] = {Nm.NomeTituloDesconto, Nm.NomeTituloOutras, "", "", ""};
  for (int I = 0; I < 5; ++I)
    Campo(B, T2[I], N(V2[I]), XD, Yl + I * (A - 2), Dir, A - 2, 10, false, TAlinhamento::Direita, N(R2[I]));
  Yl += AltInstr;

  const double APagador = Nm.Compacta ? 44 : 48;
  Moldura(B, X, Yl, L, APagador);
  Texto(B, {}, "Pagador", X + 2, Yl + 1, 60, 10, 8);
  Texto(B, N(Nm.NomeSacado), {}, X + 45, Yl + 2, Esq - 50, 12, 10, true);
  Texto(B, N(Nm.EndSacado), {}, X + 45, Yl + 14, Esq - 50, 11, 9);
  Texto(B, N(Nm.CidadeSacado), {}, X + 45, Yl + 25, Esq - 50, 11, 9);
  Texto(B, {}, "CPF / CNPJ", XD + 2, Yl + 1, 60, 10, 8);
  Texto(B, N(Nm.CpfCnpj), {}, XD + 3, Yl + 11, Dir - 6, 12, 10);
  Texto(B, {}, "Beneficiário Final:", X + 2, Yl + 36, 80, 10, 8);
  Texto(B, N(Nm.SacadorAval), {}, X + 80, Yl + 35, Esq * 0.45, 11, 9);
  // The two texts share the left column, 45 and 55 percent, and this one ends two units before XD.
  Texto(B, N(Nm.EndSacadorAval), {}, X + 82 + Esq * 0.45, Yl + 35, Esq * 0.55 - 84, 11, 8);
  Texto(B, {}, "Código de Baixa", XD + 2, Yl + 25, 70, 10, 8);
  Texto(B, N(Nm.CodigoBaixa), {}, XD + 70, Yl + 35, Dir - 72, 11, 9);
  if (Nm.Referencia) Texto(B, Nm.Referencia, {}, XD + 3, Yl + 35, 60, 11, 9).Visivel = false;
  Yl += APagador;

  const double ABarras = Nm.Compacta ? 40 : 50;
  // The bars keep a width of 432 whatever L is, and the caption beside them starts at 440, so L
  // has to be larger than that.
  Barras(B, N(Nm.CodigoBarras), X, Yl + 4, 432, ABarras);
  Texto(B, N(Nm.NomeTituloAutenticacao), Nm.TituloAutenticacao, X + 440, Yl + 2, L - 440, 10, 8, false,
        TAlinhamento::Direita);
  return Yl + ABarras + 6 - Y;
}

// Gathers the values a layout may want to change. Handlers edit the result between this call and
// PreencheFicha, as the compensation part does with Pix and MargemBarras.
TValoresFicha ValoresPadrao(TVEZuBoletoFCFortesFr& Fr, TVEZuTitulo& T) {
  TValoresFicha V;
  V.LocalPagamento = T.LocalPagamento;
  V.Vencimento = Fr.Vencimento(T);
  V.EndCedente = Fr.EnderecoCedenteCompleto();
  V.Carteira = Fr.CarteiraImpressa(T);
  V.DataProcessamento = Fr.DataProcessamento(T);
  V.Aceite = Fr.Aceite(T);
  V.ValorDocumento = Fr.Dinheiro(T.ValorDocumento(), true);
  // Has to run before TextoInstrucoes, which takes no title and returns the text prepared here.
  Fr.MontaInstrucoes(T);
  V.Instrucoes = Fr.TextoInstrucoes();
  V.EndSacado = Fr.EnderecoSacado(T);
  V.SacadorAval = Fr.LinhaAvalista(T);
  V.EndSacadorAval = Fr.EnderecoAvalista(T);
  V.Pix = Fr.TextoPix(T);
  return V;
}

// Takes from V what a layout can override and reads the rest straight from Fr and T, so changing V
// has no effect on, say, the bank code or NossoNumero.
void PreencheFicha(TVEZuBoletoFCFortesFr& Fr, const TVEZuTitulo& T, const TNomesFicha& Nm,
                   const TValoresFicha& V) {
  if (Nm.ImgBanco) Fr.LogoBanco(Fr.Controle<Rel::TImagem>(Nm.ImgBanco));
  Atribui(Fr, Nm.NumeroBanco, Fr.TextoCodigoBanco());
  Atribui(Fr, Nm.LinhaDigitavel, Fr.LinhaDigitavel(T));
  Atribui(Fr, Nm.LocalPagamento, V.LocalPagamento);
  Atribui(Fr, Nm.Vencimento, V.Vencimento);
  Atribui(Fr, Nm.NomeCedente, Fr.LinhaCedente());
  Atribui(Fr, Nm.EndCedente, V.EndCedente);
  Atribui(Fr, Nm.CodigoCedente, Fr.AgenciaCodigo(T));
  Atribui(Fr, Nm.DataDocumento, Fr.Data(T.DataDocumento));
  Atribui(Fr, Nm.NumeroDocumento, T.NumeroDocumento);
  Atribui(Fr, Nm.EspecieDoc, T.EspecieDoc);
  Atribui(Fr, Nm.Aceite, V.Aceite);
  Atribui(Fr, Nm.DataProcessamento, V.DataProcessamento);
  Atribui(Fr, Nm.NossoNumero, Fr.NossoNumeroImpresso(T));
  Atribui(Fr, Nm.UsoBanco, T.UsoBanco);
  Atribui(Fr, Nm.CIPSempre, Fr.Boleto().Banco.CIP);
  Atribui(Fr, Nm.Carteira, V.Carteira);
  Atribui(Fr, Nm.Especie, Fr.Moeda(T));
  // The controls are reused for each title, so the blank boxes are written too.
  Atribui(Fr, Nm.Quantidade, {});
  Atribui(Fr, Nm.ValorMoeda, {});
  Atribui(Fr, Nm.ValorDocumento, V.ValorDocumento);
  Atribui(Fr, Nm.Instrucoes, V.Instrucoes);
  // Called even when V.Pix is empty, so clearing Pix does not skip this step.
  if (Nm.QrCode) Fr.CarregaQRCode(V.Pix, Fr.Controle<Rel::TCodigoBarras>(Nm.QrCode));
  for (const char* Vazio : {Nm.Desconto, Nm.MoraMulta, Nm.OutrosAcrescimos, Nm.ValorCobrado, Nm.CodigoBaixa})
    Atribui(Fr, Vazio, {});
  Atribui(Fr, Nm.NomeSacado, T.Sacado.NomeSacado);
  Atribui(Fr, Nm.EndSacado, V.EndSacado);
  Atribui(Fr, Nm.CidadeSacado, V.CidadeSacado);
  Atribui(Fr, Nm.CpfCnpj, Fr.DocumentoSacado(T));
  Atribui(Fr, Nm.SacadorAval, V.SacadorAval);
  Atribui(Fr, Nm.EndSacadorAval, V.EndSacadorAval);
  if (Nm.CodigoBarras)
    Fr.ConfiguraCodigoBarras(Fr.Controle<Rel::TCodigoBarras>(Nm.CodigoBarras), T, V.MargemBarras);
}

}  // namespace Boletos
