// The customer service records of the company, each able to start a
// quotation or an order for its customer, with the chain of linked records.
#include "forms/cadastros/CadAtendimentoClienteRegras.h"
#include "forms/comum/DefinicaoTela.h"

namespace {

// Builds the OnExit entry of one time edit, so that the three edits share ConfereHora and differ
// just in the field handed to it. For example, Hora("DBEDHoraFinal", "HoraFinal") has HoraFinal
// checked when the user leaves DBEDHoraFinal.
DefinicaoEvento Hora(const char* Controle, const char* Campo) {
  // The capture by value copies the pointer, not the characters, so the name must live as long as
  // the event table; the string literals passed below do. A capture by reference would dangle once
  // this function returned, since the handler runs much later. ConfereHora takes a std::string, so
  // the text is converted at each call.
  return {Controle, "OnExit", [=](TTelaGenerica& Tela) { RegrasAtendimento::ConfereHora(Tela, Campo); }};
}

}  // namespace

// Liga creates the tree on OnShow, so an AfterScroll that comes earlier finds none and Mostra then
// sets just the return fields. Mostra depends on both the current row and the editing state, hence
// its many entries: AfterScroll and AfterPost cover the row, and the toolbar buttons cover the
// change of state, as the list has no AfterEdit or AfterCancel entry. An insert also reaches it
// through NovoAtendimento. A new event that changes the row or the state needs the same call, or
// the tree and the locked return fields go stale.
extern const DefinicaoTela CadAtendimentoCliente{
    .Classe = "TCadAtendimentoCliente",
    .Caption = "Atendimento Cliente",
    .Rotina = "AbreCadAtendimentoCliente",
    .Modulo = "DMCadAtendimentoCliente",
    .Provedor = "dspCadAtendimentoCliente",
    .DataSet = "cdsAtendimentoCliente",
    .Barra = {.Tabela = "ATENDIMENTOCLIENTE",
              .Generator = "G_ATENDIMENTOCLIENTE",
              .Numeracao = "ATENDIMENTO CLIENTE",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;NomeCliente|Cliente;Data|Data;Contato|Contato;Descricao|Descrição;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe", .CodigoNaEmpresa = true},
               {.Campo = "Data", .Caption = "Data", .Tipo = TTipoCampo::Data, .Obrigatorio = true, .MesmaLinha = true},
               {.Campo = "HoraInicio", .Caption = "Inicio", .Tamanho = 5, .Obrigatorio = true,
                .MesmaLinha = true},
               {.Campo = "HoraFinal", .Caption = "Termino", .Tamanho = 5, .MesmaLinha = true},
               {.Campo = "FK_Entidades", .Caption = "Cliente", .Tipo = TTipoCampo::Lookup, .Obrigatorio = true,
                .Lookup = "Clientes"},
               {.Campo = "FK_Usuarios", .Caption = "Antendente", .Tipo = TTipoCampo::Lookup, .Lookup = "Usuarios"},
               {.Campo = "FK_EntidadesContato", .Caption = "Contato", .Tipo = TTipoCampo::Lookup,
                .Lookup = "ContatosEntidade"},
               {.Campo = "Contato", .Caption = "Nome Contato", .Tamanho = 50, .TamanhoDigitado = 40, .MesmaLinha = true},
               {.Campo = "FK_AssuntoAtendimento", .Caption = "Assunto", .Tipo = TTipoCampo::Lookup,
                .Lookup = "AssuntoAtendimento"},
               {.Campo = "FK_TipoAtendimento", .Caption = "Tipo Atendimento", .Tipo = TTipoCampo::Lookup,
                .Lookup = "TipoAtendimento"},
               {.Campo = "FK_AtendimentoCliente", .Caption = "Atendimento Vinculado", .Tipo = TTipoCampo::Lookup,
                .Lookup = "AtendimentosVinculados"},
               {.Campo = "FK_TipoRetornoAtendimento", .Caption = "Retorno", .Tipo = TTipoCampo::Lookup,
                .Obrigatorio = true, .Lookup = "TipoRetornoAtendimento"},
               {.Campo = "DataRetorno", .Caption = "Data", .Tipo = TTipoCampo::Data, .MesmaLinha = true},
               {.Campo = "HoraRetorno", .Caption = "Hora", .Tamanho = 5, .MesmaLinha = true},
               {.Campo = "Descricao", .Caption = "Descrição do Atendimento", .Tipo = TTipoCampo::Memo,
                .Tamanho = 8192, .TamanhoDigitado = 80, .Obrigatorio = true}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Data", .Titulo = "Data", .Largura = 10},
                {.Campo = "NomeCliente", .Titulo = "Cliente", .Largura = 30},
                {.Campo = "Contato", .Titulo = "Contato", .Largura = 20}},
    .Botoes = {{"BtnOrcamento", "Orçamento"}, {"BtnPedido", "Pedido"}, {"BtnSelecionaNaArvore", "Localiza na Árvore"}},
    .Eventos = {{"TCadAtendimentoCliente", "OnShow", RegrasAtendimento::Liga},
                {"cdsAtendimentoCliente", "AfterInsert", RegrasAtendimento::NovoAtendimento},
                {"cdsAtendimentoCliente", "AfterScroll", RegrasAtendimento::Mostra},
                {"cdsAtendimentoCliente", "FK_TipoRetornoAtendimento.OnChange", RegrasAtendimento::TipoRetorno},
                {"cdsAtendimentoCliente", "FK_EntidadesContato.OnChange", RegrasAtendimento::CopiaContato},
                {"cdsAtendimentoCliente", "AfterPost", RegrasAtendimento::Mostra},
                {"BtnInclue", "OnAfterClick", RegrasAtendimento::Mostra},
                {"BtnAltera", "OnAfterClick", RegrasAtendimento::Mostra},
                {"BtnCancela", "OnAfterClick", RegrasAtendimento::Mostra},
                Hora("DBEDHoraInicio", "HoraInicio"),
                Hora("DBEDHoraFinal", "HoraFinal"),
                Hora("DBEDHoraRetorno", "HoraRetorno"),
                {"BtnOrcamento", "OnClick", RegrasAtendimento::Orcamento},
                {"BtnPedido", "OnClick", RegrasAtendimento::Pedido},
                {"BtnSelecionaNaArvore", "OnClick", RegrasAtendimento::SelecionaNaArvore}},
};
