// LayoutFaturaDetal: the detailed invoice of lFaturaDetal (heading, details,
// detailed payer receipt, compensation part and, for titles with Verso, the
// back page that serves as a mailing face).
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
// The bands of this layout take their right edge from this width, so their column sums must come
// to 768.
constexpr double LarguraFaturaDetal = 768;

// MontaFicha and PreencheFicha both work from this table. It names a CidadeSacado control, so the
// payer's address takes two lines here, and the print handler has to split it to match. It names
// no control for EndSacadorAval. Keep the exact spelling of a name wherever it is looked up, such
// as the lower-case ending of txtCidadeSacadodet.
const TNomesFicha FichaFaturaDetal{
    .ImgBanco = "imgBancoDet", .NumeroBanco = "txtNumeroBancoDet", .LinhaDigitavel = "txtLinhaDigitavelDet",
    .LocalPagamento = "txtLocalPagamentoDet", .Vencimento = "txtDataVencimentoDet",
    .NomeCedente = "txtNomeCedenteDet", .EndCedente = "txtEndCedenteDet", .CodigoCedente = "txtCodigoCedenteDet",
    .DataDocumento = "txtDataDocumentoDet", .NumeroDocumento = "txtNumeroDocumentoDet",
    .EspecieDoc = "txtEspecieDocDet", .Aceite = "txtAceiteDet", .DataProcessamento = "txtDataProcessamentoDet",
    .NossoNumero = "txtNossoNumeroDet", .UsoBanco = "txtUsoBancoDet", .NumeroCIP = "3",
    .Carteira = "txtCarteiraDet", .Especie = "txtEspecieDet", .Quantidade = "txtQuantidadeDet",
    .ValorMoeda = "txtValorMoedaDet", .ValorDocumento = "txtValorDocumentoDet", .Instrucoes = "txtInstrucoesDet",
    .QrCode = "imgQrCodePixFaturaDetail", .Desconto = "txtDescontoDet", .MoraMulta = "txtMoraMultaDet",
    .OutrosAcrescimos = "txtOutrosAcrescimosDet", .ValorCobrado = "txtValorCobradoDet",
    .NomeSacado = "txtNomeSacadoDet", .EndSacado = "txtEnderecoSacadoDet", .CidadeSacado = "txtCidadeSacadodet",
    .CpfCnpj = "txtCpfCnpjSacadoDet", .SacadorAval = "txtSacadorAvalistaDet", .CodigoBaixa = "txtCodigoBaixaDet",
    .Referencia = "txtReferenciaDet", .CodigoBarras = "imgCodigoBarraDet",
    .TituloCodigoCedente = "Agência / Código Cedente",
    .TituloInstrucoes = "Instruções - Texto de responsabilidade do beneficiario."};

// Any Pessoa other than pJuridica gets the CPF label. The trailing space lets the caller append
// the document number directly.
std::string RotuloPessoa(const TVEZuTitulo& T) { return T.Sacado.Pessoa == pJuridica ? "CNPJ: " : "CPF: "; }

// Builds the invoice heading and, in its print handler, also decides for each title whether the
// back page appears. That work sits here because the heading comes before the rlVerso band, which
// has no handler of its own.
void MontaCabecalho(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TBanda& B = Detalhe(Fr.LayoutFaturaDetal, "RLBandReciboPagDetal", 129);
  Logo(B, "imgBancoTopDet", 0, 0, 140, 50);
  Texto(B, "txtNomeCedenteTopDet", {}, 150, 2, LarguraFaturaDetal - 150, 18, 13, true);
  Texto(B, "txtEnderecoCedenteTopDet", {}, 150, 22, LarguraFaturaDetal - 150, 14, 10);
  Texto(B, "txtCidadeCedenteTopDet", {}, 150, 36, LarguraFaturaDetal - 150, 14, 10);
  Moldura(B, 0, 56, 440, 70);
  Texto(B, {}, "Pagador", 2, 57, 60, 10, 8);
  Texto(B, "txtNomeSacadoTopDet", {}, 6, 68, 430, 16, 12, true);
  Texto(B, "txtEnderecoSacadoTopDet", {}, 6, 86, 430, 14, 10);
  Texto(B, "txtCidadeSacadoTopDet", {}, 6, 100, 430, 14, 10);
  // The right side splits into two columns of (768 - 440) / 2 = 164. Its rows are 23 + 23 + 24 =
  // 70 high, the height of the payer box beside them, so the last row is one unit taller to close
  // the grid at 126.
  const double X = 440, W = (LarguraFaturaDetal - X) / 2;
  Campo(B, "Data do Documento", "txtDataDocumentoTopDet", X, 56, W, 23, 10);
  Campo(B, "Competência", "txtCompetenciaTopDet", X + W, 56, W, 23, 10);
  Campo(B, "Valor do Documento", "txtValorDocumentoTopDet", X, 79, W, 23, 10, true);
  Campo(B, "Vencimento", "txtDataVencimentoTopDet", X + W, 79, W, 23, 10, true);
  Campo(B, "Número do Documento", "txtNumeroDocumentoTopDet", X, 102, W, 24, 10, true);
  Campo(B, "Código de Baixa", "txtCodigoBaixaTopDet", X + W, 102, W, 24, 10);
  // The captured Fr is used long after this function returns, so it must outlive the report.
  // Controls are fetched by name at that point, which is why this handler can reach rlVerso
  // although that band is created later.
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    TVEZuTitulo& T = TituloAtual(Fr, Fr.LayoutFaturaDetal);
    const TVEZuCedente& C = Fr.Boleto().Cedente;
    const TVEZuSacado& S = T.Sacado;
    // Despite its name, imgBancoTopDet receives the company logo. The bank's logo goes to
    // imgBancoRecPagDet in the receipt.
    Fr.LogoEmpresa(T, Fr.Controle<Rel::TImagem>("imgBancoTopDet"));
    Fr.Rotulo("txtNomeCedenteTopDet").Texto = Fr.LinhaCedente();
    Fr.Rotulo("txtEnderecoCedenteTopDet").Texto = C.Logradouro + " " + C.NumeroRes + C.Complemento;
    Fr.Rotulo("txtCidadeCedenteTopDet").Texto =
        "CEP: " + C.CEP + ", " + C.Bairro + ", " + C.Cidade + " - " + C.UF;
    Fr.Rotulo("txtNomeSacadoTopDet").Texto = S.NomeSacado;
    Fr.Rotulo("txtEnderecoSacadoTopDet").Texto = S.Logradouro + " " + S.Numero + S.Complemento;
    Fr.Rotulo("txtCidadeSacadoTopDet").Texto = "CEP: " + S.CEP + ", " + S.Bairro + ", " + S.Cidade + " - " + S.UF;
    Fr.Rotulo("txtDataDocumentoTopDet").Texto = Fr.Data(T.DataDocumento);
    Fr.Rotulo("txtCompetenciaTopDet").Texto = T.Competencia;
    Fr.Rotulo("txtValorDocumentoTopDet").Texto = Fr.Dinheiro(T.ValorDocumento(), false, "R$ ");
    Fr.Rotulo("txtDataVencimentoTopDet").Texto = Fr.Vencimento(T);
    Fr.Rotulo("txtNumeroDocumentoTopDet").Texto = T.NumeroDocumento;
    // The heading's write-off code is the same printed number that the receipt shows as Nosso
    // Número.
    Fr.Rotulo("txtCodigoBaixaTopDet").Texto = Fr.NossoNumeroImpresso(T);
    // Assigned for both outcomes, not just switched on: after a title with Verso, the next one
    // without it must hide the band again.
    Fr.Banda("rlVerso").Visivel = T.Verso;
    // For a title without Verso the labels keep their earlier texts, which does no harm while the
    // band is hidden.
    if (T.Verso) Fr.Verso(T);
  };
}

// One framed memo with a fixed area: the frame runs from 4 to 360 in a band of 364, and the text
// from 24 to 354. Linhas turns the title's Detalhamento into the single text that the label takes.
void MontaDetalhamento(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TBanda& B = Detalhe(Fr.LayoutFaturaDetal, "RLBandDetalhamento", 364);
  Moldura(B, 0, 4, LarguraFaturaDetal, 356);
  Texto(B, {}, "Detalhamento do Boleto:", 4, 6, 300, 14, 11, true);
  Memo(B, "txtDetalhamento", 8, 24, LarguraFaturaDetal - 16, 330, 10);
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    Fr.Rotulo("txtDetalhamento").Texto = Linhas(TituloAtual(Fr, Fr.LayoutFaturaDetal).Detalhamento);
  };
}

// Builds the payer's receipt and its handler. Most texts come straight from the title, the payer
// and the assignor rather than from a TValoresFicha, so a change of format in the compensation
// part does not carry over to this band.
void MontaReciboDetalhado(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TBanda& B = Detalhe(Fr.LayoutFaturaDetal, "RLBand6", 203);
  Logo(B, "imgBancoRecPagDet", 0, 0, 140, 30);
  Texto(B, "txtNumeroBancoRecPagDet", {}, 144, 2, 96, 28, 29, true, TAlinhamento::Centro);
  Texto(B, {}, "Recibo do Pagador", 400, 10, LarguraFaturaDetal - 400, 18, 15, true, TAlinhamento::Direita);
  // Columns of 560 and 208. The left boxes are 36 high against two right fields of 18, so the
  // borders meet at 57, 93 and 129.
  const double Esq = 560, Dir = LarguraFaturaDetal - Esq;
  CampoMemo(B, "Local de Pagamento", "txtLocalPagamentoRecPagDet", 0, 31, Esq, 26, 9);
  Campo(B, "Vencimento", "txtDataVencimentoRecPagDet", Esq, 31, Dir, 26, 11, true, TAlinhamento::Direita);
  Moldura(B, 0, 57, Esq, 36);
  Texto(B, {}, "Beneficiário", 2, 58, 100, 10, 8);
  Texto(B, "txtNomeCedenteRecPagDet", {}, 3, 67, Esq - 6, 12, 10);
  Texto(B, "txtEndCedenteRecPagDet", {}, 3, 79, Esq - 6, 13, 9);
  Campo(B, "Nosso Número", "txtNossoNumeroRecPagDet", Esq, 57, Dir, 18, 10, false, TAlinhamento::Direita);
  Campo(B, "Valor do Documento", "txtValorDocumentoRecPagDet", Esq, 75, Dir, 18, 10, true, TAlinhamento::Direita);
  Moldura(B, 0, 93, Esq, 36);
  Texto(B, {}, "Pagador", 2, 94, 100, 10, 8);
  Texto(B, "txtNomePagadorRecPagDet", {}, 3, 103, Esq - 6, 12, 10);
  Texto(B, "txtEndPagadorRecPagDet", {}, 3, 115, Esq - 6, 13, 9);
  Campo(B, "( - ) Desconto / Abatimento", "txtDescontoRecPagDet", Esq, 93, Dir, 18, 9);
  Campo(B, "( + ) Mora / Multa / Juros", "txtMoraMultaRecPagDet", Esq, 111, Dir, 18, 9);
  // Five equal fields of 560 / 5 = 112 fill the left column.
  const double W = Esq / 5;
  Campo(B, "Data do Documento", "txtDataDocRecPagDet", 0, 129, W, 24, 9);
  Campo(B, "Número do Documento", "txtNumeroDocRecPagDet", W, 129, W, 24, 9);
  Campo(B, "Espécie Doc.", "txtEspecieDocRecPagDet", 2 * W, 129, W, 24, 9);
  Campo(B, "Carteira", "txtCarteiraRecPagDet", 3 * W, 129, W, 24, 9);
  Campo(B, "Agencia / Codigo Beneficiário", "txtCodigoCedenteRecPagDet", 4 * W, 129, W, 24, 9);
  Campo(B, "( = ) Valor Cobrado", "txtValorCobradoRecPagDet", Esq, 129, Dir, 24, 9);
  Texto(B, {}, "Autenticação Mecânica", Esq, 155, Dir, 10, 8, false, TAlinhamento::Direita);
  Texto(B, "txtSwHouseFaturaDetail", {}, 0, 155, 400, 10, 7);
  Corte(B, LarguraFaturaDetal);
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    TVEZuTitulo& T = TituloAtual(Fr, Fr.LayoutFaturaDetal);
    const TVEZuCedente& C = Fr.Boleto().Cedente;
    const TVEZuSacado& S = T.Sacado;
    // This is the layout's one direct call to MontaInstrucoes, made before the compensation band
    // prints. Moving it to a later band would change what is ready when that band's values are
    // gathered.
    Fr.MontaInstrucoes(T);
    Fr.LogoBanco(Fr.Controle<Rel::TImagem>("imgBancoRecPagDet"));
    Fr.Rotulo("txtNumeroBancoRecPagDet").Texto = Fr.TextoCodigoBanco();
    Fr.Rotulo("txtLocalPagamentoRecPagDet").Texto = T.LocalPagamento;
    Fr.Rotulo("txtDataVencimentoRecPagDet").Texto = Fr.Vencimento(T);
    Fr.Rotulo("txtNomeCedenteRecPagDet").Texto = Fr.LinhaCedente();
    auto& End = Fr.Rotulo("txtEndCedenteRecPagDet");
    End.Texto = C.Logradouro + " " + C.NumeroRes + " " + C.Complemento + "  " + "CEP: " + C.CEP + ",  " +
                C.Bairro + ", " + C.Cidade + " " + C.UF;
    // Long addresses drop one size to fit the 554-unit line: a length of 73 prints at 9, a length
    // of 74 at 8. The size is set on every call because the label is reused, and a long address
    // would otherwise leave its smaller size to the next title.
    End.Fonte.Tamanho = Utf8::Tamanho(End.Texto) < 74 ? 9 : 8;
    Fr.Rotulo("txtNossoNumeroRecPagDet").Texto = Fr.NossoNumeroImpresso(T);
    Fr.Rotulo("txtValorDocumentoRecPagDet").Texto = Fr.Dinheiro(T.ValorDocumento(), true);
    Fr.Rotulo("txtNomePagadorRecPagDet").Texto = S.NomeSacado + "  " + RotuloPessoa(T) + Fr.DocumentoSacado(T);
    Fr.Rotulo("txtEndPagadorRecPagDet").Texto = S.Logradouro + " " + S.Numero + S.Complemento + "  CEP: " + S.CEP +
                                                ", " + S.Bairro + ", " + S.Cidade + " " + S.UF;
    // These boxes print blank. That includes the discount, even when the title has a
    // ValorDesconto, which the services receipt does print.
    for (const char* Vazio : {"txtDescontoRecPagDet", "txtMoraMultaRecPagDet", "txtValorCobradoRecPagDet"})
      Fr.Rotulo(Vazio).Texto.clear();
    Fr.Rotulo("txtDataDocRecPagDet").Texto = Fr.Data(T.DataDocumento);
    Fr.Rotulo("txtNumeroDocRecPagDet").Texto = T.NumeroDocumento;
    Fr.Rotulo("txtEspecieDocRecPagDet").Texto = T.EspecieDoc;
    Fr.Rotulo("txtCarteiraRecPagDet").Texto = T.Carteira();
    Fr.Rotulo("txtCodigoCedenteRecPagDet").Texto = Fr.AgenciaCodigo(T);
  };
}

// Closes the front page. The four front bands add up to 129 + 364 + 203 + 388 = 1084 units, so
// height added to one of them has to be weighed against the room left on the A4 page.
void MontaFichaCompensacaoFaturaDetal(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TBanda& B = Detalhe(Fr.LayoutFaturaDetal, "RLBand8", 388);
  MontaFicha(B, 0, 4, LarguraFaturaDetal, FichaFaturaDetal);
  B.Quebra = Rel::TQuebraPagina::Depois;
  B.AntesDeImprimir = [&Fr](Rel::TBanda&, bool&) {
    TVEZuTitulo& T = TituloAtual(Fr, Fr.LayoutFaturaDetal);
    const TVEZuCedente& C = Fr.Boleto().Cedente;
    const TVEZuSacado& S = T.Sacado;
    // Starts from the shared defaults and replaces the fields that this layout words differently.
    // The replacements must come before PreencheFicha, which is what writes V to the controls.
    TValoresFicha V = ValoresPadrao(Fr, T);
    V.EndCedente = C.Logradouro + " " + C.NumeroRes + " " + C.Complemento + " " + "CEP: " + C.CEP + ", " +
                   C.Bairro + ", " + C.Cidade + " " + C.UF;
    // Same source as the receipt's Carteira field, so both parts show the same value.
    V.Carteira = T.Carteira();
    // Street, number and complement go on the first line; CEP, district, city and state go to
    // CidadeSacado below it.
    V.EndSacado = S.Logradouro + " " + S.Numero + S.Complemento;
    V.CidadeSacado = "CEP: " + S.CEP + ", " + S.Bairro + ", " + S.Cidade + " " + S.UF;
    V.SacadorAval = S.PegaNomeAvalista();
    V.EndSacadorAval.clear();
    PreencheFicha(Fr, T, FichaFaturaDetal, V);
  };
}

// Lays out the back page as four stacked boxes, at 0 to 300, 320 to 520, 540 to 760 and 780 to
// 1040. Apart from the printed captions, its texts and logos are filled by Verso through the names
// given here.
void MontaVerso(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TBanda& B = Detalhe(Fr.LayoutFaturaDetal, "rlVerso", 1049);
  B.Quebra = Rel::TQuebraPagina::Depois;
  // Hidden until the heading's handler meets a title with Verso, so the band takes part in the
  // print run only on request.
  B.Visivel = false;
  // Mailing face: sender block, addressee block and the post office's box.
  Moldura(B, 0, 0, LarguraFaturaDetal, 300);
  Logo(B, "imgVersoBancoTopDet", 8, 8, 140, 50);
  Texto(B, "txtEmpNome", {}, 160, 20, LarguraFaturaDetal - 170, 22, 16, true);
  Moldura(B, 0, 320, LarguraFaturaDetal, 200);
  Texto(B, {}, "Destinatário", 8, 324, 200, 14, 11, true);
  Texto(B, "txtDestinatarioNome", {}, 24, 350, LarguraFaturaDetal - 40, 18, 14, true);
  Texto(B, "txtDestinatarioEndereco", {}, 24, 372, LarguraFaturaDetal - 40, 16, 12);
  Texto(B, "txtDestinatarioBairro", {}, 24, 392, LarguraFaturaDetal - 40, 16, 12);
  Texto(B, "txtDestinatarioCidade", {}, 24, 412, 400, 16, 12);
  Texto(B, "txtDestinatarioCEP", {}, 430, 412, 200, 16, 12);
  Moldura(B, 0, 540, LarguraFaturaDetal, 220);
  Texto(B, {}, "Remetente", 8, 544, 200, 20, 16, true);
  Logo(B, "imgVersoBancoTopDet2", 8, 570, 140, 50);
  Texto(B, "txtEmpNome2", {}, 160, 572, LarguraFaturaDetal - 170, 22, 16, true);
  // Verso looks this label up by exactly this spelling, so rename it in both places or in neither.
  Texto(B, "txtRemententeNome", {}, 24, 630, LarguraFaturaDetal - 40, 16, 12);
  Texto(B, "txtRemetenteEndereco", {}, 24, 650, LarguraFaturaDetal - 40, 16, 12);
  Texto(B, "txtRemetenteBairro", {}, 24, 670, LarguraFaturaDetal - 40, 16, 12);
  Texto(B, "txtRemetenteCidade", {}, 24, 690, 400, 16, 12);
  Texto(B, "txtRemetenteCep", {}, 430, 690, 200, 16, 12);
  Moldura(B, 0, 780, LarguraFaturaDetal, 260);
  Texto(B, {}, "Para uso dos Correios", 8, 784, 300, 20, 16, true);
  Texto(B, {}, "Reintegrado ao Serviço Postal em:", 420, 790, 240, 14, 10);
  Texto(B, {}, "/     /", 670, 790, 80, 14, 10);
  const char* Motivos[] = {"Mudou-se", "Não procurado", "Endereço insuficiente", "Ausente",
                           "Não existe o nº indicado", "Falecido", "Desconhecido",
                           "Inf. escrita pelo porteiro / síndico", "Recusado"};
  // Fills a grid of three columns, 250 apart, and three rows, 24 apart. For I = 5, column 2 and
  // row 1 give x = 516 and y = 844, with the text "[   ] Falecido". The bound 9 must equal the
  // number of entries in Motivos.
  for (int I = 0; I < 9; ++I)
    Texto(B, {}, std::string("[   ] ") + Motivos[I], 16 + (I % 3) * 250, 820 + (I / 3) * 24, 240, 14, 11);
  Linha(B, 420, 1000, 320);
  Texto(B, {}, "Responsável / Visto", 420, 1004, 320, 14, 10, false, TAlinhamento::Centro);
}

}  // namespace

// Page setup comes first, then the bands in the order they have on paper. The print handlers rely
// on that order: the heading settles the back page and the receipt calls MontaInstrucoes before
// the compensation part is filled.
void MontaLayoutFaturaDetal(TVEZuBoletoFCFortesFr& Fr) {
  Rel::TRelatorio& R = Fr.LayoutFaturaDetal;
  R.Papel = Rel::PapelA4;
  R.Margens = {4, 5, 3, 5};
  InicioRelatorio(Fr, R, {"txtSwHouseFaturaDetail"});
  MontaCabecalho(Fr);
  MontaDetalhamento(Fr);
  MontaReciboDetalhado(Fr);
  MontaFichaCompensacaoFaturaDetal(Fr);
  MontaVerso(Fr);
}

}  // namespace Boletos

// Fills the controls that MontaVerso created, so that must have run first. It leaves the band's
// visibility alone; the heading's handler sets it and calls this for titles with Verso. The
// company logo and trade name are each written twice, to the top box and to the sender box.
void TVEZuBoletoFCFortesFr::Verso(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Boleto().Cedente;
  const TVEZuSacado& S = Titulo.Sacado;
  LogoEmpresa(Titulo, Controle<Rel::TImagem>("imgVersoBancoTopDet"));
  LogoEmpresa(Titulo, Controle<Rel::TImagem>("imgVersoBancoTopDet2"));
  Rotulo("txtEmpNome").Texto = C.FantasiaCedente;
  Rotulo("txtEmpNome2").Texto = C.FantasiaCedente;
  Rotulo("txtDestinatarioNome").Texto = S.NomeSacado;
  Rotulo("txtDestinatarioEndereco").Texto = S.Logradouro + "  " + S.Numero + "  " + S.Complemento;
  Rotulo("txtDestinatarioBairro").Texto = S.Bairro;
  Rotulo("txtDestinatarioCidade").Texto = S.Cidade + " " + S.UF;
  Rotulo("txtDestinatarioCEP").Texto = S.CEP;
  // The phone follows the trade name on the same line, two spaces apart, as the sender box has no
  // label for it.
  Rotulo("txtRemententeNome").Texto = C.FantasiaCedente + "  " + C.Telefone;
  Rotulo("txtRemetenteEndereco").Texto = C.Logradouro + " " + C.NumeroRes + " " + C.Complemento;
  Rotulo("txtRemetenteBairro").Texto = C.Bairro;
  Rotulo("txtRemetenteCidade").Texto = C.Cidade + " " + C.UF;
  Rotulo("txtRemetenteCep").Texto = C.CEP;
}
