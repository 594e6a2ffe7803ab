// LayoutBoleto: the standard boleto of lPadrao, lFatura, lPadraoEntrega,
// lPadraoEntrega2 and lPadraoPIX (payer receipt above, compensation part
// below, after the delivery receipt or the PIX band of the layout).
#include "boleto/Banco.h"
#include "boleto/Cedente.h"
#include "boleto/ComponenteBoleto.h"
#include "boleto/Titulo.h"
#include "boleto/impressao/BoletoFCFortesFr.h"
#include "boleto/impressao/Desenho.h"
#include "boleto/impressao/Layouts.h"
#include "platform/base/Texto.h"

namespace Boletos {

namespace {

using Rel::TAlinhamento;
// Eight inches at 96 units per inch, about 203 mm of the 210 mm width of A4.
constexpr double LarguraBoleto = 768;

// Control names of the payer receipt. With no LinhaDigitavel, MontaFicha prints Cabecalho in its
// place; with no QrCode, no code is created; with no CodigoBarras, the bars control stays unnamed
// and PreencheFicha does not load it. Designated initialisers must follow the order in which
// TNomesFicha declares its fields, and fields left out keep their defaults.
const TNomesFicha Recibo{
    .ImgBanco = "imgBanco2", .NumeroBanco = "txtNumeroBanco2", .LocalPagamento = "lblLocalPagto",
    .Vencimento = "txtDataVencimento2", .NomeCedente = "txtNomeCedente2", .EndCedente = "txtEndCedente",
    .CodigoCedente = "txtCodigoCedente2", .DataDocumento = "txtDataDocumento2",
    .NumeroDocumento = "txtNumeroDocumento2", .EspecieDoc = "txtEspecieDoc2", .Aceite = "txtAceite2",
    .DataProcessamento = "txtDataProcessamento2", .NossoNumero = "txtNossoNumero2",
    .UsoBanco = "txtUsoBanco2", .Carteira = "txtCarteira2", .Especie = "txtEspecie2",
    .Quantidade = "txtQuantidade2", .ValorMoeda = "txtValorMoeda2", .ValorDocumento = "txtValorDocumento2",
    .Instrucoes = "txtInstrucoes2", .Desconto = "txtDesconto2", .MoraMulta = "txtMoraMulta2",
    .ValorCobrado = "txtValorCobrado2", .NomeSacado = "txtNomePagador2", .EndSacado = "txtEndPagador2",
    .CpfCnpj = "txtCpfCnpjPagador2", .SacadorAval = "txtNomeSacadorAval2",
    .EndSacadorAval = "txtEndSacadorAval2", .CodigoBaixa = "txtCodigoBaixa2", .Referencia = "txtReferencia2",
    .Cabecalho = "Recibo do Pagador", .TituloAutenticacao = "Autenticação Mecânica",
    .NomeTituloEspecie = "RLLabel77", .NomeTituloQuantidade = "RLLabel78", .NomeTituloInstrucoes = "RLLabel80",
    .NomeTituloDesconto = "RLLabel85", .NomeTituloOutras = "RLLabel92", .NomeTituloAutenticacao = "RLLabel91"};

// Control names of the compensation part. Controls are looked up through Fr by name alone, without
// a band, so these must differ from the names in Recibo: the address is txtEndCedente1 here and
// txtEndCedente there. NumeroCIP holds the suffix of the CIP controls, not a value to print.
const TNomesFicha FichaBoleto{
    .ImgBanco = "imgBanco3", .NumeroBanco = "txtNumeroBanco3", .LinhaDigitavel = "txtLinhaDigitavel",
    .LocalPagamento = "txtLocalPagamento3", .Vencimento = "txtDataVencimento3",
    .NomeCedente = "txtNomeCedente3", .EndCedente = "txtEndCedente1", .CodigoCedente = "txtCodigoCedente3",
    .DataDocumento = "txtDataDocumento3", .NumeroDocumento = "txtNumeroDocumento3",
    .EspecieDoc = "txtEspecieDoc3", .Aceite = "txtAceite3", .DataProcessamento = "txtDataProcessamento3",
    .NossoNumero = "txtNossoNumero3", .UsoBanco = "txtUsoBanco3", .NumeroCIP = "1",
    .Carteira = "txtCarteira3", .Especie = "txtEspecie3", .Quantidade = "txtQuantidade3",
    .ValorMoeda = "txtValorMoeda3", .ValorDocumento = "txtValorDocumento3", .Instrucoes = "txtInstrucoes3",
    .QrCode = "imgQrCodePixLayoutBoleto", .Desconto = "txtDesconto3", .MoraMulta = "txtMoraMulta3",
    .ValorCobrado = "txtValorCobrado3", .NomeSacado = "txtNomePagador3", .EndSacado = "txtEndPagador3",
    .CpfCnpj = "txtCpfCnpjPagador3", .SacadorAval = "txtNomeSacadorAval3",
    .EndSacadorAval = "txtEndSacadorAval3", .CodigoBaixa = "txtCodigoBaixa3", .Referencia = "txtReferencia3",
    .CodigoBarras = "imgCodigoBarra", .NomeTituloEspecie = "RLLabel157", .NomeTituloQuantidade = "RLLabel158",
    .NomeTituloInstrucoes = "RLLabel161", .NomeTituloDesconto = "RLLabel162", .NomeTituloOutras = "RLLabel7",
    .NomeTituloAutenticacao = "RLLabel168"};

// The delivery receipts: the suffix of their controls and their own boxes.
void CabecalhoComprovante(Rel::TBanda& B, const std::string& Sufixo, double TamanhoTitulo) {
  // The suffix keeps the two delivery receipts apart: "5" gives imgBanco5 and txtNumeroBanco5, "4"
  // gives imgBanco4 and txtNumeroBanco4. Each band's handler repeats these full names, so a
  // changed suffix must be changed there too.
  Logo(B, "imgBanco" + Sufixo, 0, 0, 140, 30);
  Texto(B, "txtNumeroBanco" + Sufixo, {}, 144, 2, 96, 28, 30, true, TAlinhamento::Centro);
  Texto(B, {}, "Comprovante de Entrega", 400, 8, LarguraBoleto - 400, 20, TamanhoTitulo, true, TAlinhamento::Direita);
}

// Draws one frame 40 high, divided by zero-width frames into two pairs of date and signature. The
// cells start at 190, 290, 480 and 580, and the space to the left of 190 holds the two lines of
// text.
void AssinaturasRecibo(Rel::TBanda& B, double Y, const char* Recebemos) {
  Moldura(B, 0, Y, LarguraBoleto, 40);
  Texto(B, {}, Recebemos, 2, Y + 2, 180, 12, 9);
  Texto(B, {}, "com as características acima", 2, Y + 14, 180, 12, 9);
  const double Xs[] = {190, 290, 480, 580};
  const char* Ts[] = {"Data", "Assinatura", "Data", "Assinatura"};
  for (int I = 0; I < 4; ++I) {
    Moldura(B, Xs[I], Y, 0, 40);
    Texto(B, {}, Ts[I], Xs[I] + 2, Y + 1, 80, 10, 8);
  }
}

// Creates the band and its controls once, then installs the handler that fills them for each
// title. The boxes start at 31, just below the logo, in a left column of 520 and a right one of
// 248. Both columns come down to 155: on the left 91 plus the 64 of MotivosNaoEntrega, on the
// right 131 plus 24. Changing one height means adjusting the other column.
void MontaComprovanteEntrega2(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TBanda& B = Detalhe(Fr.LayoutBoleto, "rlbndComprovanteEntrega2", 203);
  CabecalhoComprovante(B, "5", 11);
  Texto(B, "txtLinhaDigitavelComprovanteRec", {}, 246, 16, LarguraBoleto - 248, 14, 16, false, TAlinhamento::Direita);
  const double Esq = 520, Dir = LarguraBoleto - Esq;
  CampoMemo(B, "Beneficiário", "rlmCedente5", 0, 31, Esq, 30, 9);
  CampoMemo(B, "Pagador", "rlmPagador5", 0, 61, Esq, 30, 9);
  MotivosNaoEntrega(B, 0, 91, Esq, "Motivo de nao entrega. (Para uso da empresa entregadora)");
  Campo(B, "Vencimento", "txtDataVencimento5", Esq, 31, Dir, 20, 11, true, TAlinhamento::Direita);
  Campo(B, "Nosso Número", "txtNossoNumero5", Esq, 51, Dir, 20, 10, false, TAlinhamento::Direita);
  Campo(B, "Valor do Documento", "txtValorDocumento5", Esq, 71, Dir, 20, 10, false, TAlinhamento::Direita);
  const double Xm = Esq, Lm = Dir / 2;
  Campo(B, "( - ) Desconto / Abatimento", "txtDesconto4", Xm, 91, Lm, 20, 9);
  Campo(B, "( + ) Mora / Multa / Juros", "txtMoraMulta5", Xm + Lm, 91, Lm, 20, 9);
  Campo(B, "( + ) Outros Acrescimos", {}, Xm, 111, Lm, 20, 9);
  Campo(B, "( = ) Valor Cobrado", "txtValorCobrado4", Xm + Lm, 111, Lm, 20, 9);
  Campo(B, "Data do Documento", "txtDataDocumento5", Xm, 131, Lm, 24, 9);
  Campo(B, "Número do Documento", "txtNumeroDocumento5", Xm + Lm, 131, Lm, 24, 9);
  Campo(B, "Espécie", "txtEspecie5", 0, 155, 60, 24, 9);
  Campo(B, "Agencia / Codigo Beneficiário", "txtCodigoCedente5", 60, 155, 180, 24, 9);
  Campo(B, "Data do Processamento", "txtDataProcessamento5", Xm, 155, Dir, 24, 9);
  AssinaturasRecibo(B, 155, "Recebemos o Titulo ");
  Corte(B, LarguraBoleto);
  // Runs later, when the band is about to print, so it captures Fr by reference and finds the
  // controls again by name. A control renamed above must be renamed here as well.
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    TVEZuTitulo& T = TituloAtual(Fr, Fr.LayoutBoleto);
    const TVEZuCedente& C = Fr.Boleto().Cedente;
    const TVEZuSacado& S = T.Sacado;
    Fr.LogoBanco(Fr.Controle<Rel::TImagem>("imgBanco5"));
    Fr.Rotulo("txtNumeroBanco5").Texto = Fr.TextoCodigoBanco();
    Fr.Rotulo("txtLinhaDigitavelComprovanteRec").Texto = Fr.LinhaDigitavel(T);
    // The line break puts the name on the first line of the memo and the address below it.
    Fr.Rotulo("rlmCedente5").Texto = Fr.LinhaCedente() + "\n" + C.Logradouro + " " + C.NumeroRes + " - " +
                                     C.Complemento + " " + C.Bairro + ", " + C.Cidade + " / " + C.UF + " - " + C.CEP;
    // A CPF has 11 digits and a CNPJ 14, so fewer than 12 characters selects "CPF: ". The test
    // counts characters, so it relies on CNPJCPF holding bare digits; an empty field also gets
    // "CPF: ".
    Fr.Rotulo("rlmPagador5").Texto = S.NomeSacado + " - " +
                                     (Utf8::Tamanho(S.CNPJCPF) < 12 ? "CPF: " : "CNPJ: ") +
                                     Fr.DocumentoSacado(T) + "\n" + Fr.EnderecoSacado(T);
    Fr.Rotulo("txtDataVencimento5").Texto = Fr.Vencimento(T);
    Fr.Rotulo("txtNossoNumero5").Texto = Fr.NossoNumeroImpresso(T);
    Fr.Rotulo("txtValorDocumento5").Texto = Fr.Dinheiro(T.ValorDocumento(), false);
    // These boxes stay blank for every title.
    for (const char* Vazio : {"txtDesconto4", "txtMoraMulta5", "txtValorCobrado4"}) Fr.Rotulo(Vazio).Texto.clear();
    Fr.Rotulo("txtDataDocumento5").Texto = Fr.Data(T.DataDocumento);
    Fr.Rotulo("txtNumeroDocumento5").Texto = T.NumeroDocumento;
    Fr.Rotulo("txtEspecie5").Texto = "R$";
    Fr.Rotulo("txtCodigoCedente5").Texto = Fr.AgenciaCodigo(T);
    Fr.Rotulo("txtDataProcessamento5").Texto = Fr.DataProcessamento(T);
  };
}

// Draws the PIX payment panel in a frame that runs from 2 to 192, inside a band 205 high. The
// handler fills it from the beneficiary's data and the current title. The band's name matters
// outside this method: the compensation part looks up RLBandPix to decide whether to print its own
// code.
void MontaBandaPix(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TBanda& B = Detalhe(Fr.LayoutBoleto, "RLBandPix", 205);
  Moldura(B, 0, 2, LarguraBoleto, 190);
  Texto(B, "txtCedentePix", {}, 8, 8, 480, 18, 13, true);
  Texto(B, "txtCNPJCedentePix", {}, 488, 8, LarguraBoleto - 496, 18, 13, true, TAlinhamento::Direita);
  auto& End = Memo(B, "txtEnderecoPIX", 8, 28, LarguraBoleto - 16, 28, 10);
  End.QuebraLinha = true;
  Campo(B, "Valor do Documento", "txtValorPix", 8, 60, 240, 36, 19, true);
  Texto(B, "lblPaguePix", "Pague esta cobrança com PIX", 8, 104, 300, 16, 11, true);
  Memo(B, "lblCopiaeCola", 8, 124, 600, 60, 8);
  // The code covers 652 to 752 across and 80 to 180 down, inside the frame and clear of the memo,
  // which ends at 608.
  QrCode(B, "imgQRCodePix", LarguraBoleto - 116, 80, 100);
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    TVEZuTitulo& T = TituloAtual(Fr, Fr.LayoutBoleto);
    const TVEZuCedente& C = Fr.Boleto().Cedente;
    Fr.Rotulo("txtCedentePix").Texto = Utf8::Maiusculas(C.Nome);
    Fr.Rotulo("txtCNPJCedentePix").Texto = C.CNPJCPF();
    Fr.Rotulo("txtEnderecoPIX").Texto = C.Logradouro + " " + C.NumeroRes + " " + C.Complemento + "  " +
                                        "CEP: " + C.CEP + ",  " + C.Bairro + ", " + C.Cidade + " " + C.UF;
    Fr.Rotulo("txtValorPix").Texto = Fr.Dinheiro(T.ValorDocumento(), false, "R$ ");
    // Fetched once, so that the printed text and the QR code carry the same content.
    const std::string Pix = Fr.TextoPix(T);
    auto& CopiaECola = Fr.Rotulo("lblCopiaeCola");
    CopiaECola.Texto = Pix;
    // Set in both directions for each title, because a title without PIX text may be followed by
    // one that has it.
    CopiaECola.Visivel = !Pix.empty();
    Fr.CarregaQRCode(Pix, Fr.Controle<Rel::TCodigoBarras>("imgQRCodePix"));
  };
}

// Lays out the other delivery receipt on the same 520 and 248 columns. The reasons take 55 to 119
// on the left, and three boxes of 24, 20 and 20 fill the same span on the right. The row at 119
// then crosses the whole width: its left boxes of 130, 150, 60 and 180 add up to 520. The
// signatures follow at 145.
void MontaComprovanteEntrega(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TBanda& B = Detalhe(Fr.LayoutBoleto, "RLBand4", 203);
  CabecalhoComprovante(B, "4", 16);
  // Created hidden and without a size; the handler gives it both when a picture is available.
  Logo(B, "imgLogoEmpresaBoleto", LarguraBoleto - 140, 0, 0, 0).Visivel = false;
  const double Esq = 520, Dir = LarguraBoleto - Esq;
  Campo(B, "Beneficiário", "txtNomeCedente4", 0, 31, Esq, 24, 10);
  Campo(B, "Agencia / Codigo Beneficiário", "txtCodigoCedente4", Esq, 31, Dir, 24, 10);
  MotivosNaoEntrega(B, 0, 55, Esq, "Motivo de nao entrega. (Para uso da empresa entregadora)");
  Campo(B, "Pagador", "txtNomeSacado4", Esq, 55, Dir, 24, 10, true);
  Campo(B, "Nosso Número", "txtNossoNumero4", Esq, 79, Dir, 20, 10);
  Campo(B, "Vencimento", "txtDataVencimento4", 0, 119, 130, 24, 10);
  Campo(B, "Número do Documento", "txtNumeroDocumento4", 130, 119, 150, 24, 10);
  Campo(B, "Espécie", "txtEspecie4", 280, 119, 60, 24, 10);
  Campo(B, "Valor do Documento", "txtValorDocumento4", 340, 119, 180, 24, 10);
  Campo(B, "Local de Pagamento", "lblLocalPagto4", Esq, 99, Dir, 20, 8);
  Campo(B, "Data do Processamento", "txtDataProcessamento4", Esq, 119, Dir, 24, 10);
  AssinaturasRecibo(B, 145, "Recebemos o Titulo ");
  Corte(B, LarguraBoleto);
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    TVEZuTitulo& T = TituloAtual(Fr, Fr.LayoutBoleto);
    Fr.LogoBanco(Fr.Controle<Rel::TImagem>("imgBanco4"));
    auto& LogoEmpresa = Fr.Controle<Rel::TImagem>("imgLogoEmpresaBoleto");
    // The box is set again before each load, so a size left from the previous title does not carry
    // over.
    LogoEmpresa.Largura = 140;
    LogoEmpresa.Altura = 30;
    Fr.LogoEmpresa(T, LogoEmpresa);
    // Decided after the load, since only then is it known whether there is a picture.
    LogoEmpresa.Visivel = !LogoEmpresa.Vazia();
    Fr.Rotulo("txtNumeroBanco4").Texto = Fr.TextoCodigoBanco();
    Fr.Rotulo("txtNomeCedente4").Texto = Fr.LinhaCedente();
    Fr.Rotulo("txtCodigoCedente4").Texto = Fr.AgenciaCodigo(T);
    Fr.Rotulo("txtNomeSacado4").Texto = T.Sacado.NomeSacado;
    Fr.Rotulo("txtNossoNumero4").Texto = Fr.NossoNumeroImpresso(T);
    Fr.Rotulo("txtDataVencimento4").Texto = Fr.Vencimento(T);
    Fr.Rotulo("txtNumeroDocumento4").Texto = T.NumeroDocumento;
    Fr.Rotulo("txtEspecie4").Texto = "R$";
    Fr.Rotulo("txtValorDocumento4").Texto = Fr.Dinheiro(T.ValorDocumento(), false);
    Fr.Rotulo("lblLocalPagto4").Texto = T.LocalPagamento;
    Fr.Rotulo("txtDataProcessamento4").Texto = Fr.DataProcessamento(T);
  };
}

// Places the payer receipt and, below it, the bank's guidance, the credit line and the cut line.
// MontaFicha returns 357 here, so the rule is at 361 and the guidance runs from 365 to 395, while
// the credit at 397 is measured from the band's foot. Only two units separate them, so a taller
// grid needs a taller band.
void MontaReciboBoleto(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TBanda& B = Detalhe(Fr.LayoutBoleto, "RLBand1", 425);
  // The returned height can be used as a position only because the grid starts at 0.
  const double Y = MontaFicha(B, 0, 0, LarguraBoleto, Recibo);
  // Added directly instead of through Linha, which creates unnamed lines: the handler has to find
  // this one to show or hide it.
  auto& Barra = B.Adiciona<Rel::TLinha>("rlBarraOrientbanco", 0, Y + 4, LarguraBoleto, 0);
  Barra.LarguraLinha = 0.75;
  auto& Orientacoes = Memo(B, "txtOrientacoesBanco", 0, Y + 8, LarguraBoleto, 30, 9);
  Orientacoes.Alinhamento = TAlinhamento::Centro;
  // Filled by the handler of InicioRelatorio when the report starts, not by the one of this band.
  Texto(B, "txtSwHousePadrao", {}, 0, B.Altura - 28, 400, 10, 8);
  Corte(B, LarguraBoleto);
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    TVEZuTitulo& T = TituloAtual(Fr, Fr.LayoutBoleto);
    TValoresFicha V = ValoresPadrao(Fr, T);
    PreencheFicha(Fr, T, Recibo, V);
    Fr.Rotulo("txtOrientacoesBanco").Texto = Fr.OrientacoesBanco();
    // Without guidance from the bank the rule would stand above an empty space, so it is hidden.
    Fr.Controle<Rel::TLinha>("rlBarraOrientbanco").Visivel = !Fr.Boleto().Banco.OrientacoesBanco().empty();
    // txtCIP1 sits in the compensation part, through the NumeroCIP of FichaBoleto, and
    // PreencheFicha does not write it. This handler does, so it has to run before that band
    // prints.
    Fr.Rotulo("txtCIP1").Texto = Fr.Boleto().Banco.CIP;
  };
}

// Places the compensation part from 4 down to 361 in a band 413 high; the returned height is not
// needed, as nothing follows the grid. Its handler adjusts the default values before filling the
// controls.
void MontaFichaCompensacaoBoleto(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TBanda& B = Detalhe(Fr.LayoutBoleto, "RLBand2", 413);
  MontaFicha(B, 0, 4, LarguraBoleto, FichaBoleto);
  // Starts a new page after this band, so it must remain the last band of a title.
  B.Quebra = Rel::TQuebraPagina::Depois;
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    TVEZuTitulo& T = TituloAtual(Fr, Fr.LayoutBoleto);
    TValoresFicha V = ValoresPadrao(Fr, T);
    // Passed on by PreencheFicha to ConfiguraCodigoBarras. The receipt does not set it, having no
    // named barcode.
    V.MargemBarras = true;
    // With the PIX band the code prints there.
    if (Fr.Banda("RLBandPix").Visivel) V.Pix.clear();
    // Must come after the changes to V, which is read here and not kept.
    PreencheFicha(Fr, T, FichaBoleto, V);
  };
}

}  // namespace

// Builds the report structure once; the handlers fill it title by title. All five bands are
// created whatever the chosen layout, and the visibility is not decided here. Together they are
// 1449 units high, against about 1122 for an A4 page, while one delivery receipt with the two main
// parts takes 203 + 425 + 413 = 1041.
void MontaLayoutBoleto(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TRelatorio& R = Fr.LayoutBoleto;
  R.Papel = Rel::PapelA4;
  R.Margens = {4, 5, 3, 5};
  // Names a label that MontaReciboBoleto creates only later, which works because the lookup waits
  // until printing starts.
  InicioRelatorio(Fr, R, {"txtSwHousePadrao"});
  MontaComprovanteEntrega2(Fr);
  MontaBandaPix(Fr);
  MontaComprovanteEntrega(Fr);
  MontaReciboBoleto(Fr);
  MontaFichaCompensacaoBoleto(Fr);
}

}  // namespace Boletos
