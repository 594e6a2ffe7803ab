/*
 * Lays out one service note as a SimplISS page, adding bands to a report and placing boxes,
 * captions and texts at fixed coordinates. The constructor does the whole job: it reads the note
 * and the print settings through the base class and runs one build step per section. Apart from
 * the item rows, the texts are settled at that moment, so the provider data in the settings and
 * the class-wide line-break marker must be set before an object is created. The item labels start
 * empty, and a callback fills them when a row is about to print.
 */
#include "nfse/impressao/DANFSeRLSimplISS.h"

#include "fiscal/core/Formatacao.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/impressao/DesenhoDFe.h"
#include "nfse/core/VEZuNFSeXDANFSeClass.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

using namespace DesenhoDFe;
using namespace TextosDANFSe;
using namespace MedidasDANFSe;
using Rel::TAlinhamento;

constexpr double LarguraSimplISS = 751;  // the A4 width inside margins of 6 and 5.1 mm

// A situation without a case here gives an empty text, so the Recolhimento field keeps its caption
// with nothing beside it.
std::string Recolhimento(TnfseSituacaoTributaria Situacao) {
  switch (Situacao) {
    case TnfseSituacaoTributaria::stRetencao: return "Com Retenção";
    case TnfseSituacaoTributaria::stNormal: return "Sem Retenção";
    case TnfseSituacaoTributaria::stSubstituicao: return "Substituição";
    default: return {};
  }
}

}  // namespace

// The calls follow the page from top to bottom. Provider, taker and discrimination all use Titulo
// bands, and values, observations and stub all use Sumario bands, so the order of adding is the
// only order given to them here; swapping two calls would change the sequence of the sections.
TfrlXDANFSeRLSimplISS::TfrlXDANFSeRLSimplISS(const TNFSe& NFSe, const TVEZuNFSeXDANFSeClass& DANFSe)
    : TfrlXDANFSeRL(NFSe, DANFSe) {
  RLNFSe.Titulo = "NFS-e: " + FNFSe.Numero;
  TDFeReportFortes::ConfiguraMargens(RLNFSe, FDANFSe);
  MontaCabecalho();
  MontaPrestador();
  MontaTomador();
  MontaServicos();
  MontaValores();
  MontaRodape();
}

// The band is 97 high but its box takes 80. The strip from 83 down holds the heading of the
// provider section, so MontaPrestador draws no heading of its own, while MontaTomador does.
void TfrlXDANFSeRLSimplISS::MontaCabecalho() {
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::CabecalhoPagina, "rlbCabecalho", 97);
  Caixa(B, 0, 0, LarguraSimplISS, 80);
  Rel::TImagem& Logo = B.Adiciona<Rel::TImagem>("rliLogo", 4, 4, 110, 72);
  Logo.Centralizada = true;
  Logo.Escalonada = true;
  TDFeReportFortes::CarregaLogo(Logo, FDANFSe.Logo);
  Memo(B, "rlmPrefeitura", 120, 4, 400, 44, TrocaQuebra(FDANFSe.Prefeitura, ";"), 9, true, Centro);
  Texto(B, "", 120, 56, 400, 14, "NOTA FISCAL DE SERVIÇOS ELETRÔNICA - NFS-E", 9, true, Centro);
  // The four numbers are left, top, caption width and value width. Here 530 + 100 + 115 ends at
  // 745, inside the 751 of the box; check that sum when changing a width.
  Campo(B, "rllNumNF0", 530, 4, 100, 115, "Número da Nota Fiscal", OnzeDigitos(FNFSe.Numero));
  Campo(B, "rllSerie", 530, 20, 100, 115, "Série:", "E");
  Campo(B, "rllEmissao", 530, 36, 100, 115, "Data Emissão:", FormatDateTime("dd/mm/yyyy hh:nn", FNFSe.DataEmissao));
  Campo(B, "rllCodVerificacao", 530, 52, 100, 115, "Certificação:", FNFSe.CodigoVerificacao);
  Texto(B, "", 0, 83, LarguraSimplISS, 12, "DADOS DO PRESTADOR", 9, true, Centro);
}

// The provider texts come from the print settings, not from the note, so the settings must already
// hold the completed provider data when the layout is constructed.
void TfrlXDANFSeRLSimplISS::MontaPrestador() {
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlbPrestador", 81);
  const TPrestadorConfig& P = FDANFSe.Prestador;
  Caixa(B, 0, 0, LarguraSimplISS, 79);
  Campo(B, "rllPrestNome", 4, 3, 90, 650, "Nome/Razão Social:", P.RazaoSocial);
  Campo(B, "rllPrestNomeFantasia", 4, 18, 90, 650, "Nome Fantasia:", P.NomeFantasia);
  Campo(B, "rllPrestCNPJ", 4, 33, 50, 180, "CPF/CNPJ:", FormataCnpjOuCpf(P.CNPJ));
  Campo(B, "rllPrestInscMunicipal", 260, 33, 70, 170, "Insc. Municipal:", P.InscricaoMunicipal);
  Campo(B, "rllPrestInscEstadual", 510, 33, 70, 160, "Insc. Estadual:", P.InscricaoEstadual);
  // Number and CEP are optional, each bringing its own separator, while district and dash are
  // appended regardless. "Rua A", "10" and "Centro" give "Rua A, 10 Centro - ", followed by the
  // CEP when there is one; without a number the text starts "Rua A Centro - ".
  std::string Endereco = Utf8::Apara(P.Endereco);
  if (!P.Numero.empty()) Endereco += ", " + P.Numero;
  Endereco += " " + P.Bairro + " - ";
  if (!P.CEP.empty()) Endereco += " CEP: " + FormataCepPreenchido(P.CEP);
  Campo(B, "rllPrestEndereco", 4, 48, 50, 430, "Endereço:", Endereco + "\n");
  Campo(B, "rllPrestMunicipio", 490, 48, 50, 160, "Município:", P.Municipio);
  Campo(B, "rllPrestUF", 700, 48, 20, 30, "UF:", P.UF);
  Campo(B, "rllPrestComplemento", 4, 63, 40, 200, "Compl.:", P.Complemento);
  Campo(B, "rllPrestFone", 260, 63, 50, 180, "Telefone:", FormataTelefonePorTamanho(P.Fone, ""));
  Campo(B, "rllPrestEmail", 490, 63, 40, 220, "E-mail:", P.EMail);
}

// The registrations, complement, telephone and e-mail fall back, one by one, to the taker in the
// print settings when the note leaves them empty. Name, municipality and UF are taken from the
// note alone, so they stay blank if it lacks them.
void TfrlXDANFSeRLSimplISS::MontaTomador() {
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlbTomador", 84);
  const TDadosTomador& T = FNFSe.Tomador;
  const TTomadorConfig& Op = FDANFSe.Tomador;
  Caixa(B, 0, 0, LarguraSimplISS, 82);
  Texto(B, "", 0, 2, LarguraSimplISS, 12, "DADOS DO TOMADOR", 9, true, Centro);
  Campo(B, "rllTomaNome", 4, 16, 90, 650, "Nome/Razão Social:", T.RazaoSocial);
  Campo(B, "rllTomaCNPJ", 4, 30, 50, 180, "CPF/CNPJ:", DocumentoTomadorPorTamanho());
  Campo(B, "rllTomaInscMunicipal", 260, 30, 90, 150, "Inscrição Municipal:",
        T.IdentificacaoTomador.InscricaoMunicipal.empty() ? Op.InscricaoMunicipal
                                                           : T.IdentificacaoTomador.InscricaoMunicipal);
  Campo(B, "rllTomaInscEstadual", 510, 30, 90, 150, "Inscrição Estadual:",
        T.IdentificacaoTomador.InscricaoEstadual.empty() ? Op.InscricaoEstadual
                                                          : T.IdentificacaoTomador.InscricaoEstadual);
  Campo(B, "rllTomaEndereco", 4, 44, 50, 690, "Endereço:", EnderecoTomador(false));
  Campo(B, "rllTomaComplemento", 4, 58, 65, 220, "Complemento:",
        T.Endereco.Complemento.empty() ? Op.Complemento : T.Endereco.Complemento);
  Campo(B, "rllTomaMunicipio", 300, 58, 55, 240, "Município:", T.Endereco.xMunicipio);
  Campo(B, "rllTomaUF", 620, 58, 20, 100, "UF:", T.Endereco.UF);
  Campo(B, "rllTomaFone", 4, 70, 50, 230, "Telefone:",
        FormataTelefonePorTamanho(T.Contato.Telefone.empty() ? Op.Fone : T.Contato.Telefone, ""));
  Campo(B, "rllTomaEmail", 300, 70, 40, 400, "e-mail:", T.Contato.Email.empty() ? Op.Email : T.Contato.Email);
}

// Prints the service in one of two ways, decided once by DetalharServico. When itemising, the
// description memo is left blank and the sub-detail lists the items; otherwise the memo carries
// the note's discrimination and the sub-detail is hidden. Both sets of bands are built either way,
// and the discrimination box keeps its 206 height.
void TfrlXDANFSeRLSimplISS::MontaServicos() {
  const bool Detalhar = DetalharServico();
  Rel::TBanda& Discriminacao = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlbDiscriminacao", 206);
  Caixa(Discriminacao, 0, 0, LarguraSimplISS, 204);
  Texto(Discriminacao, "", 0, 2, LarguraSimplISS, 12, "DISCRIMINAÇÃO DO SERVIÇO", 9, true, Centro);
  Memo(Discriminacao, "rlmDescricao", 4, 16, LarguraSimplISS - 8, 160, Detalhar ? "" : FNFSe.Servico.Discriminacao, Valor);
  const std::string Aviso = AvisoAmbiente();
  // The status text is placed in the free strip below the description, which ends at 176, and is
  // hidden when there is nothing to announce.
  Rel::TRotulo& Msg = Texto(Discriminacao, "rllMsgTeste", 0, 182, LarguraSimplISS, 16, Aviso, 12, true, Centro);
  Msg.Fonte.Cor = Rel::Cor(0xFF, 0, 0);
  Msg.Visivel = !Aviso.empty();

  // This empty detail band is the counterpart of the sub-detail: exactly one of the two is
  // visible.
  RLNFSe.AdicionaBanda(Rel::TTipoBanda::Detalhe, "rlbItens", 21).Visivel = !Detalhar;

  Rel::TSubDetalhe& Sub = RLNFSe.AdicionaSubDetalhe("subItens");
  Sub.Visivel = Detalhar;
  const TItemServicoCollection& Lista = FNFSe.Servico.ItemServico;
  // The row count is given as a function, so it is read from the list when asked for, not fixed
  // while the layout is built.
  Sub.Registros = [&Lista] { return static_cast<int>(Lista.Count()); };
  Rel::TBanda& Cabecalho = Sub.AdicionaBanda(Rel::TTipoBanda::Titulo, "rlbHeaderItens", 18);
  const struct {
    double X, L;
    const char* Rotulo;
  } Colunas[] = {{4, 400, "Item"}, {410, 60, "Tributável"}, {472, 80, "Qtde"}, {554, 95, "Vl.Unitário R$"},
                 {651, 96, "Total R$"}};
  // The first two columns hold text and align left; from 472 on they hold numbers and align right,
  // matching the labels of the item band. The positions and widths are repeated there, so both
  // places must change together.
  for (const auto& C : Colunas)
    Texto(Cabecalho, "", C.X, 4, C.L, 10, C.Rotulo, Legenda, true, C.X < 472 ? TAlinhamento::Esquerda : Direita);
  Rel::TBanda& Item = Sub.AdicionaBanda(Rel::TTipoBanda::Detalhe, "rlbItem", 18);
  Item.PodeDividir = true;
  Rel::TMemo& Descricao = Memo(Item, "rlmServico", 4, 3, 400, 12, "", Valor);
  Descricao.AutoTamanho = true;
  Rel::TRotulo& Tributavel = Texto(Item, "rllTributavel", 410, 3, 60, 12, "", Valor);
  Rel::TRotulo& Quantidade = Texto(Item, "rllQtde", 472, 3, 80, 12, "", Valor, false, Direita);
  Rel::TRotulo& Unitario = Texto(Item, "rllValorUnitario", 554, 3, 95, 12, "", Valor, false, Direita);
  Rel::TRotulo& Total = Texto(Item, "rllValorTotal", 651, 3, 96, 12, "", Valor, false, Direita);
  Rel::TSubDetalhe* Nivel = &Sub;
  // Runs after this method has returned. That works because the captured references lead to
  // controls kept by the bands and to the list in the note, not to local objects, and Nivel is
  // copied as a pointer.
  Item.AntesDeImprimir = [&Lista, Nivel, &Descricao, &Tributavel, &Quantidade, &Unitario,
                          &Total](Rel::TBanda&, bool&) {
    // The current record serves as a zero-based index into the list. CompletaItem comes before the
    // labels are set, so whatever it changes in the item is what gets printed.
    TItemServicoCollectionItem& I = Lista.PegaItem(static_cast<size_t>(Nivel->RegistroAtual()));
    CompletaItem(I, false);
    Descricao.Texto = I.Descricao;
    // Only an explicit snNao prints "Não"; any other value counts as taxable.
    Tributavel.Texto = I.Tributavel == TnfseSimNao::snNao ? "Não" : "Sim";
    Quantidade.Texto = Dinheiro(I.Quantidade);
    Unitario.Texto = Dinheiro(I.ValorUnitario);
    Total.Texto = Dinheiro(I.ValorTotal);
  };
}

void TfrlXDANFSeRLSimplISS::MontaValores() {
  const TDadosServico& S = FNFSe.Servico;
  const TValores& V = S.Valores;
  const TDadosConstrucaoCivil& Obra = FNFSe.ConstrucaoCivil;
  const bool ComObra = !Obra.CodigoObra.empty() || !Obra.Art.empty();
  // A works code or an ART is enough to show the construction block. It starts at 242, below the
  // 238 box, and needs the 32 extra units of height.
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Sumario, "rlbValores", ComObra ? 272 : 240);
  Caixa(B, 0, 0, LarguraSimplISS, 238);

  const struct {
    const char* Nome;
    const char* Rotulo;
    std::string Conteudo;
  } Celulas[] = {
      {"rllValorTributavel", "Valor Tributável", Dinheiro(V.BaseCalculo)},
      {"rllValorNaoTributavel", "Valor não Tributável", "0,00"},
      {"rllValorServicos", "VALOR BRUTO DA NOTA", Dinheiro(V.ValorServicos)},
      {"rllValorDeducoes", "Valor Total Deduções", Dinheiro(V.ValorDeducoes)},
      {"rllDescIncondicionado", "Desconto Incondicionado", Dinheiro(V.DescontoIncondicionado)},
      {"rllDescCondicionado", "Desconto Condicionado", Dinheiro(V.DescontoCondicionado)},
      {"rllBaseCalculo", "Base de Cálculo", Dinheiro(V.BaseCalculo)},
      {"rllAliquota", "Alíquota", FDANFSe.FormataAliquota(V.Aliquota)},
      {"rllValorIss", "Valor do ISS", Dinheiro(V.ValorIss)},
      {"rllValorPis", "PIS %", Dinheiro(V.ValorPis)},
      {"rllValorCofins", "COFINS %", Dinheiro(V.ValorCofins)},
      {"rllValorInss", "INSS %", Dinheiro(V.ValorInss)},
      {"rllValorIr", "IR %", Dinheiro(V.ValorIr)},
      {"rllValorCsll", "CSLL %", Dinheiro(V.ValorCsll)},
      {"rllOutrasRetencoes", "Outras Retenções", Dinheiro(V.OutrasRetencoes)},
      {"rllValorLiquido", "VALOR LÍQUIDO DA NOTA", Dinheiro(V.ValorLiquidoNfse)},
  };
  // Sixteen cells fill two rows of eight, each 751 / 8 = 93.875 wide. Cell 10, COFINS, gets column
  // 10 % 8 = 2, so X is 187.75, and row 10 / 8 = 1, so Y is 36. The loop bound is a literal and
  // must follow the length of the array; the grid ends at 70, just above the fields at 74.
  constexpr double Coluna = LarguraSimplISS / 8;
  for (int I = 0; I < 16; ++I) {
    const double X = (I % 8) * Coluna;
    const double Y = 2 + (I / 8) * 34;
    Caixa(B, X, Y, Coluna, 34);
    Memo(B, "", X + 2, Y + 2, Coluna - 4, 18, Celulas[I].Rotulo, 6, true);
    Texto(B, Celulas[I].Nome, X + 2, Y + 20, Coluna - 4, 12, Celulas[I].Conteudo, Valor, false, Direita);
  }

  Campo(B, "rllCompetencia", 4, 74, 95, 85, "Mês de Competência:", Competencia(FNFSe.Competencia));
  Campo(B, "rllNumRps", 190, 74, 40, 100, "Nº RPS:", FNFSe.IdentificacaoRps.Numero);
  Campo(B, "rllSerieRps", 330, 74, 50, 50, "Série RPS:", "");
  Campo(B, "rllNFSeSubstituida", 430, 74, 90, 90, "NFSe Substituída:", FNFSe.NfseSubstituida);
  Campo(B, "rllMunicipioPrestacaoServico", 4, 88, 95, 400, "Local Recolhimento:", S.MunicipioPrestacaoServico);

  Texto(B, "", 4, 104, 360, 12, "ENQUADRAMENTO DO SERVIÇO", 8, true);
  Rel::TMemo& Enquadramento = Memo(B, "rlmCodServico", 4, 117, 360, 24, "", Valor);
  // With a service description, the memo shows the activity, if set, above "code - description",
  // and grows from 24 to 60 to hold the wrapped lines. Without one, the activity stands alone with
  // no caption, and if that is empty too the memo stays blank.
  if (!S.xItemListaServico.empty()) {
    std::vector<std::string> Linhas;
    if (!FDANFSe.Atividade.empty()) Linhas.push_back("Atividade: " + FDANFSe.Atividade);
    Linhas.push_back(S.ItemListaServico + " - " + S.xItemListaServico);
    Enquadramento.Texto = JuntaLinhas(Linhas);
    Enquadramento.Altura = static_cast<int>(Enquadramento.Altura * 2.5);
  } else if (!FDANFSe.Atividade.empty()) {
    Enquadramento.Texto = FDANFSe.Atividade;
  }

  const double X = 380;
  Texto(B, "", X, 104, 360, 12, "OUTRAS INFORMAÇÕES", 8, true);
  const std::string Natureza = TextoNaturezaOperacao();
  Campo(B, "rllNatOperacao", X, 117, 70, 290, "Nat.Operação:", Natureza);
  // Campo creates the caption under the field's name plus "Rotulo". The result of the lookup is
  // dereferenced directly, so renaming the field means renaming it here as well.
  B.Procura("rllNatOperacaoRotulo")->Visivel = !Natureza.empty();
  Campo(B, "rllRegimeEspecial", X, 131, 70, 290, "Tributação:", TextoRegimeEspecial());
  Campo(B, "rllOpcaoSimples", X, 145, 110, 250, "Opção Simples Nacional:", TextoSimNao(FNFSe.OptanteSimplesNacional));
  Campo(B, "rllIncentivadorCultural", X, 159, 110, 250, "Incentivador Cultural:",
        TextoSimNao(FNFSe.IncentivadorCultural));
  Campo(B, "rllCodigoCnae", X, 173, 70, 290, "CNAE:", S.CodigoCnae);
  Campo(B, "rllDataGeracao", X, 187, 70, 290, "Data Geração:", FormatDateTime("dd/mm/yyyy hh:nn", FNFSe.DataEmissao));
  Campo(B, "rllRecolhimento", X, 201, 70, 290, "Recolhimento:", Recolhimento(V.IssRetido));

  // The time is taken while the layout is being built, so each note of a job carries its own.
  std::string Impresso = "Impresso em " + FormatDateTime("dd/mm/yyyy hh:nn", Now());
  if (!FDANFSe.Usuario.empty()) Impresso += "   USUÁRIO: " + FDANFSe.Usuario;
  Texto(B, "rllDataHoraImpressao", 4, 224, 330, 10, Impresso, Legenda);
  // The site is printed only along with a system name; without the name the whole label is empty.
  Texto(B, "rllSistema", 340, 224, 300, 10,
        FDANFSe.Sistema.empty() ? std::string() : "Desenvolvido por " + FDANFSe.Sistema + " " + FDANFSe.Site,
        Legenda, false, Direita);
  Texto(B, "", 650, 224, 40, 10, "Página", Legenda, true);
  auto& Pagina = B.Adiciona<Rel::TInfoSistema>("rllPageNumber", 690, 224, 57, 10);
  Pagina.Info = Rel::TTipoInfo::PaginaDeTotal;
  Pagina.Fonte.Tamanho = Legenda;

  // Collects the construction controls so that one loop can show or hide them together. Elements
  // of a braced list are evaluated left to right, so each Procura runs after the Campo that
  // creates the caption it looks for. Without works data they must be hidden, since they lie below
  // the 240 height of the band.
  const std::vector<Rel::TObjeto*> DaObra{
      &Texto(B, "rllConstrucao", 0, 242, LarguraSimplISS, 12, "DETALHAMENTO ESPECIFICO DA CONSTRUÇÃO CIVIL", 8, true,
             Centro),
      &B.Adiciona<Rel::TLinha>("rlsLinhaObra", 0, 255, LarguraSimplISS, 1),
      &Campo(B, "rllCodigoObra", 4, 258, 75, 290, "Código da Obra:", Obra.CodigoObra),
      B.Procura("rllCodigoObraRotulo"),
      &Campo(B, "rllCodigoArt", 380, 258, 60, 300, "Código ART:", Obra.Art),
      B.Procura("rllCodigoArtRotulo")};
  for (Rel::TObjeto* O : DaObra) O->Visivel = ComObra;
}

void TfrlXDANFSeRLSimplISS::MontaRodape() {
  Rel::TBanda& B = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Sumario, "rlbObservacoes", 19);
  Texto(B, "", 4, 2, 80, 12, "Observações:", Legenda, true);
  // The line-break marker is the static one, shared by all objects of this class, and is read here
  // during construction.
  Rel::TMemo& Observacoes =
      Memo(B, "rmlOutrasInformacoes", 84, 2, LarguraSimplISS - 88, 14, OutrasInformacoes(FQuebraDeLinha, false, true), Valor);
  Observacoes.AutoTamanho = true;
  if (!FNFSe.Link.empty()) {
    // Leaves room for the QR code: the memo shrinks from 663 to 559 and so ends at 643, five units
    // before the image at 648. A note without a link keeps the full width.
    Observacoes.Largura = 643 - 84;
    Rel::TCodigoBarras& QR = B.Adiciona<Rel::TCodigoBarras>("imgQRCode", 648, 3, 90, 90);
    QR.Tipo = Rel::TTipoCodigoBarras::QRCode;
    QR.ZonaSilenciosa = 1;
    QR.Texto = FNFSe.Link;
  }

  // The stub is built in full even when it is switched off; only its visibility changes. The
  // second box, from 600 to the right edge, repeats the note's number and verification code beside
  // the receipt text.
  Rel::TBanda& Canhoto = RLNFSe.AdicionaBanda(Rel::TTipoBanda::Sumario, "rlbCanhoto", 73);
  Canhoto.Visivel = FDANFSe.ImprimeCanhoto;
  Caixa(Canhoto, 0, 2, LarguraSimplISS, 70);
  Texto(Canhoto, "rllPrestNomeEnt", 4, 5, 590, 12, "Recebi(emos) de " + FDANFSe.Prestador.RazaoSocial, Valor, true);
  Texto(Canhoto, "", 4, 18, 590, 12, "os serviços constantes da Nota Fiscal de Serviço Eletrônica.", Valor);
  Texto(Canhoto, "", 4, 36, 100, 10, "Data", Legenda, true);
  Texto(Canhoto, "", 4, 50, 200, 12, "_______ / _______ / __________", Valor);
  Canhoto.Adiciona<Rel::TLinha>("", 240, 50, 300, 1);
  Texto(Canhoto, "", 240, 52, 300, 10, "Assinatura do Recebedor", Legenda, false, Centro);
  Caixa(Canhoto, 600, 2, LarguraSimplISS - 600, 70);
  Texto(Canhoto, "", 604, 5, 143, 10, "NÚMERO DA NOTA FISCAL", Legenda, true, Centro);
  Texto(Canhoto, "rllNumNF0Ent", 604, 17, 143, 14, OnzeDigitos(FNFSe.Numero), 10, true, Centro);
  Texto(Canhoto, "", 604, 36, 143, 10, "Certificação", Legenda, true, Centro);
  Texto(Canhoto, "rllCodVerificacaoEnt", 604, 48, 143, 14, FNFSe.CodigoVerificacao, Valor, false, Centro);
}

}  // namespace NFSe
